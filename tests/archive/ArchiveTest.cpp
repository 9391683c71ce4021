#include "support/Test.h"

#include "SampleRuns.h"
#include "Server.h"
#include "archive/Archive.h"
#include "archive/ArchiveRuns.h"
#include "archive/Questions.h"

#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

using namespace ZYN;

namespace {

using Runs = std::vector<Run>;

template <class Change>
Run With(Run run, const Change& change)
{
    change(run);
    return run;
}

/// All rows of a query, "a|b|c", joined by blanks.
QString Ask(const Archive& archive, const QString& sql)
{
    QSqlQuery query(archive.GetDatabase());
    if (!query.exec(sql))
        return "(error)";
    QStringList rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row += query.isNull(i) ? QString() : query.value(i).toString();
        rows += row.join('|');
    }
    return rows.join(' ');
}

QString CountsOf(const AddedRuns& counts)
{
    return QString("%1 %2 %3").arg(counts.added).arg(counts.present).arg(counts.revised);
}

const char* const runsOfUnits = "SELECT u.serial || u.ident, (r.start / 60000) % 60, r.code, r.first, "
                                "r.current FROM run r JOIN unit u ON u.id = "
                                "r.unit ORDER BY u.is_panel, u.lot, u.serial, r.start, r.id";

} // namespace

class ArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void adding_data()
    {
        using SampleRuns::Of;
        // Each list is added on its own; then what it counted, and all runs: serial, minute, code, first,
        // current.
        const Rows<std::vector<Runs>, QString, QString> row;
        const auto rows = [&](const char* name, const std::vector<Runs>& adds, const char* counts,
                              const char* runs) { row(name, adds, QString(counts), QString(runs)); };
        const Run anonymous = With(Of("", 1), [](Run& run) { run.ident.clear(); });
        const Run otherLimits = With(Of("A", 1), [](Run& run) { run.limits = SampleRuns::Limits(1.0); });
        rows("a retest", {{Of("A", 1, -1), Of("A", 5)}}, "2 0 0", "A|1|-1|1|1 A|5|1|0|1");
        rows("late", {{Of("A", 5)}, {Of("A", 1, -1)}}, "1 0 0; 1 0 0", "A|1|-1|1|1 A|5|1|0|1");
        rows("a copy", {{Of("A", 1), With(Of("A", 1), [](Run& run) { run.source = "copy"; })}, {Of("A", 1)}},
             "1 1 0; 0 1 0", "A|1|1|1|1");
        rows("a revision", {{Of("A", 1, -1), Of("A", 5)}, {Of("A", 1), otherLimits}, {Of("A", 1, -1)}},
             "2 0 0; 0 0 2; 0 1 0", "A|1|-1|0|0 A|1|1|0|0 A|1|1|1|1 A|5|1|0|1");
        rows("equal serials", {{Of("A", 1), With(Of("A", 1), [](Run& run) { run.lot = "L2"; })}}, "2 0 0",
             "A|1|1|1|1 A|1|1|1|1");
        rows("without a serial", {{Of("", 1), Of("", 5)}}, "2 0 0", "DUT|1|1|1|1 DUT|5|1|0|1");
        rows("without serial and ident",
             {{anonymous, anonymous, With(anonymous, [](Run& run) { run.code = -1; })}}, "2 1 0",
             "|1|1|1|1 |1|-1|1|1");
        rows("a panel", {{Of("A", 1), With(Of("A", 1), [](Run& run) { run.isPanel = true; })}}, "2 0 0",
             "A|1|1|1|1 A|1|1|1|1");
        rows("an unreadable start comes last",
             {{With(Of("A", 1), [](Run& run) { run.start.reset(); }), Of("A", 5)}}, "2 0 0",
             "A|5|1|1|1 A|12|1|0|1");
        rows("programs",
             {{Of("A", 1), With(Of("A", 5), [](Run& run) { run.layout = SampleRuns::Layout("Final"); })}},
             "2 0 0", "A|1|1|1|1 A|5|1|1|1");
    }
    void adding()
    {
        const auto [adds, counts, runs] = CurrentRow<std::vector<Runs>, QString, QString>();
        for (const bool isServer : {false, true}) {
            Archive archive;
            QVERIFY2(isServer ? archive.Create(Server::NewDatabase()) : archive.OpenTemporary(true),
                     qPrintable(archive.GetErrorText()));
            QStringList counted;
            for (const Runs& add : adds) {
                AddedRuns added;
                QVERIFY2(archive.Add(add, &added), qPrintable(archive.GetErrorText()));
                counted += CountsOf(added);
            }
            QCOMPARE(counted.join("; "), counts);
            QCOMPARE(Ask(archive, runsOfUnits), runs);
        }
    }

    void valuesComeBack()
    {
        Run run = SampleRuns::Of("A", 1, -1);
        run.values[6] = -0.0;
        run.texts = {{4, "\"a\\b\"\n\u00fc"}, {6, "9007199254740993"}};
        QTemporaryDir folder;
        for (const QString& url : {folder.filePath("line.zya"), Server::NewDatabase()}) {
            QVERIFY(Archive().Create(url));
            Archive archive;
            QVERIFY2(archive.Open(url, Archive::Mode::ReadWrite) && archive.Add({&run, 1}, nullptr),
                     qPrintable(archive.GetErrorText()));
            QVERIFY(archive.Open(url, Archive::Mode::ReadOnly));
            QCOMPARE(Ask(archive, "SELECT path, unit, num, text, code, lower, upper FROM value WHERE kind = "
                                  "7 ORDER BY pos"),
                     QString("Supply / Core / Core voltage|V|1.05||-1|1.1|1.3 "
                             "Supply / Core / State|||\"a\\b\"\n\u00fc|1|| "
                             "Supply / I/O / I/O voltage|V|0|9007199254740993|1||"));
            QCOMPARE(Ask(archive,
                         "SELECT path, num, is_first FROM failure f JOIN component c ON c.id = f.component"),
                     QString("Supply / Core / Core voltage|1.05|1"));
            Archive copy;
            QVERIFY(copy.Create(folder.filePath(archive.IsPostgreSql() ? "copy.zya" : "other.zya")));
            AddedRuns counts;
            QVERIFY(copy.Add(*ArchiveRuns(archive).Next(9), nullptr) && copy.Add({&run, 1}, &counts));
            QCOMPARE(counts.present, 1);
        }
    }

    void aRetestDoesNotBecomeAFirstRun()
    {
        const Run first = SampleRuns::Of("A", 1, -1), retest = SampleRuns::Of("A", 5),
                  late = SampleRuns::Of("A", 4);
        const Run other = SampleRuns::Of("B", 1, -1);
        const TimeBound before{*first.start + 120'000 + 3'600'000, true};
        const Run old = With(other, [](Run& run) {
            *run.start -= std::int64_t(100) * 24 * 3600 * 1000;
            run.startText = "2026-08-15 08:01:00 +01:00";
        });
        QTemporaryDir folder;
        for (const QString& url : {folder.filePath("line.zya"), Server::NewDatabase()}) {
            Archive archive;
            std::int64_t removed = 0;
            QVERIFY(archive.Create(url) && archive.Add(Runs{old, first, retest, other}, nullptr));
            QVERIFY2(archive.RemoveBefore(before, &removed), qPrintable(archive.GetErrorText()));
            QCOMPARE(removed, 3);
            QVERIFY(archive.Add({&late, 1}, nullptr));
            QCOMPARE(Ask(archive, runsOfUnits), QString("A|4|1|0|1 A|5|1|0|1"));
            QCOMPARE(Ask(archive, "SELECT (SELECT count(*) FROM unit), (SELECT count(*) FROM failure), "
                                  "(SELECT count(*) FROM run_values), (SELECT sum(count) FROM measured_day)"),
                     QString("1|0|2|4"));
        }
    }

    // What docs/archive.md shows, on both databases.
    void queriesOfTheDocument()
    {
        const QString document = Files::Content(ZYN_SOURCE_DIR "/docs/archive.md");
        const QStringList queries = document.split("```sql\n").mid(1);
        const QStringList dashboards =
            QString(Files::Content(ZYN_SOURCE_DIR "/docs/scale.md")).split("```sql\n").mid(1);
        QCOMPARE(queries.size(), 6);
        QCOMPARE(dashboards.size(), 5);
        Run other = SampleRuns::Of("B", 4, -1);
        other.station = "ST2";
        const Runs runs{SampleRuns::Of("A", 1, -1), SampleRuns::Of("A", 3), other};
        const Run revised = With(runs[1], [](Run& run) { run.values[3] = 1.25; });
        QTemporaryDir folder;
        for (const QString& url : {folder.filePath("line.zya"), Server::NewDatabase()}) {
            Archive archive;
            QVERIFY(archive.Create(url) && archive.Add(runs, nullptr) && archive.Add({&revised, 1}, nullptr));
            QStringList answers;
            for (const QString& query : queries)
                answers += Ask(archive, query.section("```", 0, 0).remove(';'));
            for (const QString& query : dashboards)
                if (archive.IsPostgreSql())
                    answers += Ask(archive, query.section("```", 0, 0).remove(';'));
            QCOMPARE(answers[0], QString("2026-11-23|2|0"));
            QCOMPARE(answers[1], QString("Supply / Core / Core voltage|2"));
            QCOMPARE(answers[2], QString("A|2026-11-23 08:01:00 +01:00|1.05|V|1.1|1.3|-1 "
                                         "A|2026-11-23 08:03:00 +01:00|1.25|V|1.1|1.3|1 "
                                         "B|2026-11-23 08:04:00 +01:00|1.05|V|1.1|1.3|-1"));
            QCOMPARE(answers[3], QString("2026-11-23|ST1|2|1.15|1.1|1.3|1 2026-11-23|ST2|1|1.05|1.1|1.3|1"));
            QCOMPARE(answers[4], QString("ST1|1|1.25|1.25"));
            QCOMPARE(answers[5], QString("L1|Function|2026-11-23 08:01:00 +01:00|ST1|-1|1|1 "
                                         "L1|Function|2026-11-23 08:03:00 +01:00|ST1|1|1|0 "
                                         "L1|Function|2026-11-23 08:03:00 +01:00|ST1|1|2|1"));
            if (archive.IsPostgreSql())
                QCOMPARE(answers.mid(6),
                         QStringList(
                             {"2026-11-23|ST1|1|0|0 2026-11-23|ST2|1|0|0", "Supply / Core / Core voltage|2",
                              "2026-11-23|3|1.1166666666666665|0.7257359312880715|1.5742640687119285|1.1|1.3",
                              "", ""}));
        }
    }

    // What came before the tables of its month were made: here as if the month had been too far in the
    // future.
    void runsMoveIntoTheirMonth()
    {
        Archive archive;
        QVERIFY(archive.Create(Server::NewDatabase()));
        const Run first = SampleRuns::Of("A", 5, -1), late = SampleRuns::Of("A", 1);
        QVERIFY(archive.Add({&first, 1}, nullptr));
        for (const QString table : {"run", "run_values", "failure"})
            for (const QString sql : {"ALTER TABLE %1 DETACH PARTITION %1_2026_11",
                                      "INSERT INTO %1 SELECT * FROM %1_2026_11", "DROP TABLE %1_2026_11"})
                Ask(archive, sql.arg(table));
        const QString tables = "SELECT tableoid::regclass, count(*) FROM run GROUP BY 1 UNION ALL "
                               "SELECT tableoid::regclass, count(*) FROM failure GROUP BY 1";
        QCOMPARE(Ask(archive, tables), QString("run_other|1 failure_other|1"));
        Archive other;
        QVERIFY(other.Open(archive.GetShownUrl(), Archive::Mode::ReadWrite));
        QVERIFY2(other.Add({&late, 1}, nullptr), qPrintable(other.GetErrorText()));
        QCOMPARE(Ask(other, tables), QString("run_2026_11|2 failure_2026_11|1"));
        QCOMPARE(Ask(other, runsOfUnits), QString("A|1|1|1|1 A|5|-1|0|1"));
    }

    void rolesOfAServer()
    {
        const QString url = Server::NewDatabase();
        Archive owner;
        QVERIFY(owner.Create(url));
        for (const QString role : {"viewer", "writer"}) {
            Ask(owner, QString("DROP ROLE IF EXISTS test_%1").arg(role));
            Ask(owner, QString("CREATE ROLE test_%1 LOGIN IN ROLE zyn_%1").arg(role));
        }
        const auto as = [&](const QString& role) {
            return QString(url).replace("zyn@", "test_" + role + '@');
        };
        const Run run = SampleRuns::Of("A", 1);
        Archive writer;
        QVERIFY(writer.Open(as("writer"), Archive::Mode::ReadWrite));
        LotBin bin;
        bin.name = "leak";
        QVERIFY2(writer.Add({&run, 1}, nullptr) && writer.AddBins({&bin, 1}),
                 qPrintable(writer.GetErrorText()));
        Archive viewer;
        QVERIFY(viewer.Open(as("viewer"), Archive::Mode::ReadWrite));
        QCOMPARE(Ask(viewer, "SELECT station, num FROM value WHERE pos = 3"), QString("ST1|1.2"));
        QCOMPARE(Ask(viewer, "SELECT name, number FROM bin"), QString("leak|0"));
        QCOMPARE(Ask(viewer, "SELECT operator FROM run_values"), QString("(error)"));
        QVERIFY(!viewer.Add({&run, 1}, nullptr));
        QVERIFY2(viewer.GetErrorText().contains("zyn_writer"), qPrintable(viewer.GetErrorText()));
    }

    void whatCannotBeOpened_data()
    {
        const Rows<QString, QString> row;
        row("not there", "", "there is no such archive; make one with zyn archive create");
        row("other.zya", "PRAGMA application_id = 7", "is a database of another program");
        row("newer.zya", "PRAGMA user_version = 99", "version 99, and this program knows version");
        row("postgresql://zyn:secret@host/line", "", "~/.pgpass");
        row("postgresql://zyn@host/line?password=secret", "", "~/.pgpass");
        row("postgresql://zyn@host", "", "names no database");
        row("postgresql://zyn@/line?host=/nowhere", "", "check that the server runs");
        row("postgresql://zyn@/line?frob=1", "", "\"frob\" is not understood");
        row("newer", "UPDATE archive_meta SET version = 99", "version 99, and this program knows version");
        row("other", "DROP TABLE archive_meta", "holds no archive; make one with zyn archive create");
    }
    void whatCannotBeOpened()
    {
        const auto [change, says] = CurrentRow<QString, QString>();
        QTemporaryDir folder;
        QString url = QTest::currentDataTag();
        if (!Archive::IsArchive(url))
            url = change.isEmpty() ? folder.filePath("line.zya") : Server::NewDatabase();
        else if (!url.contains(':'))
            url = folder.filePath(url);
        if (!change.isEmpty()) {
            Archive archive;
            QVERIFY2(archive.Create(url), qPrintable(archive.GetErrorText()));
            Ask(archive, change);
        }
        Archive archive;
        for (const Archive::Mode mode : {Archive::Mode::ReadOnly, Archive::Mode::ReadWrite}) {
            QVERIFY(!archive.Open(url, mode));
            QVERIFY2(archive.GetErrorText().contains(says), qPrintable(archive.GetErrorText()));
            QVERIFY(!archive.GetErrorText().contains("secret"));
        }
    }

    // What versions 2 to 5 changed, undone.
    void anOldArchiveIsUpgraded()
    {
        Run run = SampleRuns::Of("A", 1);
        run.attributes = {{3, "DMM1"}};
        Runs later(3, run); // whole numbers, whose variance is none
        for (std::size_t i = 0; i < later.size(); ++i) {
            later[i].serial = char('B' + i);
            later[i].values[6] = i == 0 ? 3 : 5;
        }
        LotBin bin;
        bin.name = "leak";
        QTemporaryDir folder;
        for (const QString& url : {folder.filePath("line.zya"), Server::NewDatabase()}) {
            Archive archive;
            QVERIFY(archive.Create(url) && archive.Add({&run, 1}, nullptr));
            const QString type = archive.IsPostgreSql() ? "jsonb" : "TEXT";
            for (const QString sql : {"DROP VIEW value", "ALTER TABLE run_values RENAME TO later_values",
                                      "CREATE TABLE run_values AS SELECT * FROM later_values",
                                      "ALTER TABLE run_values DROP COLUMN start", "DROP TABLE later_values",
                                      "CREATE VIEW value AS SELECT 1 AS run"})
                if (!archive.IsPostgreSql())
                    QCOMPARE(Ask(archive, sql), QString());
            for (const QString table : {"run", "run_values", "failure"})
                if (archive.IsPostgreSql())
                    QCOMPARE(Ask(archive, "ALTER TABLE " + table + " DROP COLUMN product"), QString());
            for (const QString& sql :
                 {QString("DROP TABLE bin"), QString("DROP VIEW measured_day"), QString("DROP TABLE summary"),
                  QString("DROP INDEX run_not_passed"), QString("DROP INDEX run_again"),
                  QString("ALTER TABLE run_values DROP COLUMN attributes"),
                  QString("DROP TABLE attribute_set"), "ALTER TABLE run_values ADD COLUMN attributes " + type,
                  QString("UPDATE run_values SET attributes = '{\"3\":\"DMM1\"}'"),
                  QString(archive.IsPostgreSql() ? "UPDATE archive_meta SET version = 1"
                                                 : "PRAGMA user_version = 1")})
                QCOMPARE(Ask(archive, sql), QString());
            QVERIFY(!archive.Open(url, Archive::Mode::ReadWrite));
            QVERIFY(archive.GetErrorText().contains("zyn archive upgrade " + archive.GetShownUrl()));
            QVERIFY2(archive.Upgrade(url) && archive.Upgrade(url), qPrintable(archive.GetErrorText()));
            QVERIFY2(archive.Add(later, nullptr) && archive.AddBins({&bin, 1}),
                     qPrintable(archive.GetErrorText()));
            QCOMPARE(
                Ask(archive,
                    "SELECT serial, replace(s.attributes, ' ', '') FROM unit u JOIN run r ON r.unit = u.id "
                    "JOIN run_values v ON v.run = r.id JOIN attribute_set s ON s.id = v.attributes "
                    "ORDER BY serial"),
                QString("A|{\"3\":\"DMM1\"} B|{\"3\":\"DMM1\"} C|{\"3\":\"DMM1\"} D|{\"3\":\"DMM1\"}"));
            QCOMPARE(Ask(archive,
                         "SELECT path, count, mean, round(1000 * sigma) FROM measured_day WHERE unit = 'V' "
                         "ORDER BY path"),
                     QString("Supply / Core / Core voltage|4|1.2|0 Supply / I/O / I/O voltage|4|4|1155"));
        }
    }

    void aFullDiskKeepsWhatWasThere()
    {
        QTemporaryDir folder;
        Archive archive;
        QVERIFY(archive.Create(folder.filePath("line.zya")));
        Ask(archive, "PRAGMA max_page_count = 40");
        int added = 0;
        for (Run run = SampleRuns::Of("A", 1); archive.Add({&run, 1}, nullptr);
             run.comment += std::string(5000, 'x'))
            run.serial = std::to_string(++added);
        QVERIFY2(archive.GetErrorText().contains("disk is full"), qPrintable(archive.GetErrorText()));
        QVERIFY(!archive.IsFaultOfRuns());
        QVERIFY(added > 1);
        QCOMPARE(Ask(archive, "SELECT count(*) FROM value WHERE pos = 3"), QString::number(added));
    }
};

QTEST_GUILESS_MAIN(ArchiveTest)
#include "ArchiveTest.moc"
