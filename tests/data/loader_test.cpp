/*
 * Tests loading TBF files into the module. The test fixtures build files of fixed-length records:
 * header first, file info second and third, then one record per cell, so record 4 is cell 1 and
 * record 219 is cell 216. Each case starts from Prepared, a module holding another file that has
 * already loaded. It then checks what the load changes: the message box, ElementTable, FileInfo,
 * grid cells, quick-info line, current element and properties window, and that the file stays
 * untouched and no descriptor stays open. TryLoadElementFile and LoadElementFile must agree,
 * loadOpened on the same bytes in memory must match the file path, and failures to find or open
 * the file throw FileFailure.
 */
#include "failure.h"
#include "fixture_writer.h"
#include "mod_elements.h"
#include "recording_targets.h"

#include "qt_printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tabulo {
namespace {

    using test::Box;
    using test::RecordingModule;
    using test::RecordingTable;
    using test::TbfBuilder;

    // The box shown when the header record is refused.
    const Box kHeaderBox { kHeaderMessage, mb::Exclamation, kBoxTitle };
    // The box shown when a record cannot be read or a cell refuses its record.
    const Box kFormatBox { kFormatMessage, mb::Exclamation, kBoxTitle };

    // Counts this process's open descriptors through /proc/self/fd; equal counts before and after
    // a load show that the load closed what it opened.
    int openFdCount()
    {
        return int(QDir(QStringLiteral("/proc/self/fd"))
                       .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                       .size());
    }

    // Everything about a file that a load must not change.
    struct FileSnapshot {
        // A file that cannot be read leaves bytes empty, and a failed stat leaves the zeroed
        // fields, so snapshots of an unreadable file still compare alike.
        explicit FileSnapshot(const QString& path)
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes = file.readAll();
            struct stat st { };
            ::stat(QFile::encodeName(path).constData(), &st);
            mode = st.st_mode;
            // Nanosecond parts catch a write made within the same second as the snapshot.
            mtimeSec = st.st_mtim.tv_sec;
            mtimeNsec = st.st_mtim.tv_nsec;
            ctimeSec = st.st_ctim.tv_sec;
            ctimeNsec = st.st_ctim.tv_nsec;
        }
        // The defaulted equality compares every field, so any change to content, mode or either
        // time fails the comparison.
        friend bool operator==(const FileSnapshot&, const FileSnapshot&) = default;
        QByteArray bytes;
        mode_t mode = 0;
        time_t mtimeSec = 0;
        long mtimeNsec = 0;
        time_t ctimeSec = 0; // changes with permissions too
        long ctimeNsec = 0;
    };

    // The content the module holds before each case: a different, successfully loaded file, with the
    // mouse last on cell 7.
    TbfBuilder previousFile()
    {
        // Every field that a cell or the file info shows says "old", so any trace of the old file
        // after a load is easy to tell apart.
        TbfBuilder b;
        b.infos(test::sampleInfo(QStringLiteral("Old author"), QStringLiteral("long ago")));
        b.allCells([](int i, ElementRecord& r) {
            r.Symbol = TaggedValue::text(QStringLiteral("old %1").arg(i));
            r.QuickInfo = QStringLiteral("old %1").arg(i);
            r.BackColor = 0x00808080;
            for (int row = 1; row <= kPropertyRows; ++row)
                r.Data(row) = QStringLiteral("old %1 %2").arg(i).arg(row);
        });
        return b;
    }

    struct Prepared {
        Prepared()
        {
            if (!dir.isValid())
                throw std::runtime_error("no temporary directory");
            // The reset first, so the old file's load runs from the reset state, like the cases it
            // is compared with.
            m.mod.ResetTable();
            m.mod.LoadElementFile(previousFile().write(dir, QStringLiteral("previous.tbf")));
            // The mouse on cell 7 and element 7 current: a load that fails must leave "old 7" on
            // the quick-info line and element 7 current.
            m.mod.ShowQuickInfo(7);
            m.mod.ShowElement(7);
            // Throws rather than asserting, because gtest's fatal assertions only return from
            // functions that return void.
            if (!m.boxes.shown.empty() || m.mod.ElementTable(7).QuickInfo != QStringLiteral("old 7"))
                throw std::runtime_error("previous file did not load");
            oldTable = m.mod.ElementTable;
            oldInfo = m.mod.FileInfo;
            oldCells = m.table.cells;
            oldProperties = m.properties.entries;
            // Clears the logs so that only the load under test is recorded.
            m.clearLogs();
        }
        QTemporaryDir dir;
        RecordingModule m;
        // The saved table includes entry 0, so a whole-table comparison also covers it.
        IndexedArray<ElementRecord, 0, kCellCount> oldTable;
        FileInfoRecord oldInfo;
        IndexedArray<RecordingTable::Cell, 1, kCellCount> oldCells;
        IndexedArray<QString, 1, 8> oldProperties;
    };

    // What RefreshTable must have written for a record: enabled and visible unless Hidden is -1,
    // the Symbol's text as caption, and both colours as stored.
    void expectCellShows(const RecordingTable::Cell& cell, const ElementRecord& r, int i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.enabled, r.Hidden != -1);
        EXPECT_EQ(cell.visible, r.Hidden != -1);
        EXPECT_EQ(cell.caption, r.Symbol.toText());
        EXPECT_EQ(cell.backColor, r.BackColor);
        EXPECT_EQ(cell.foreColor, r.ForeColor);
    }

    void expectCellUnchanged(const RecordingTable::Cell& cell, const RecordingTable::Cell& old, int i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.enabled, old.enabled);
        EXPECT_EQ(cell.visible, old.visible);
        EXPECT_EQ(cell.caption, old.caption);
        EXPECT_EQ(cell.backColor, old.backColor);
        EXPECT_EQ(cell.foreColor, old.foreColor);
    }

    enum class Shown { None, Header, Format };

    struct LoadCase {
        const char* name;
        std::function<void(TbfBuilder&)> build;
        Shown box = Shown::None;
        // The number of leading cells that hold the new file's records after the load; cells after
        // them keep the old records.
        int elementsRead = kCellCount; // cells 1..elementsRead hold the file's records afterwards
        int infoRecord = 3; // the record FileInfo holds afterwards; 0: unchanged
        int cellsRedrawn = kCellCount; // cells drawn in full from the new records
        QString lastCellWrite; // for a cell that refuses its record: its last write that happened
        // What the file's records hold where the builder's structured records don't say it.
        std::function<ElementRecord(const TbfBuilder&, int)> expectedCell;
        std::function<FileInfoRecord(const TbfBuilder&, int)> expectedInfo;
    };

    void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

    // A load that succeeds: no box, all cells read, FileInfo from record 3 and every cell redrawn.
    LoadCase loads(const char* name, std::function<void(TbfBuilder&)> build,
        std::function<ElementRecord(const TbfBuilder&, int)> cell = {},
        std::function<FileInfoRecord(const TbfBuilder&, int)> info = {})
    {
        // Record 3 is the one FileInfo holds after a success, even when record 2 holds other info,
        // as Record3Wins checks.
        return { name, std::move(build), Shown::None, kCellCount, 3, kCellCount, {}, std::move(cell), std::move(info) };
    }

    LoadCase refusesHeader(const char* name, std::function<void(TbfBuilder&)> build)
    {
        // A refused header stops the load before anything is stored: no cell read, FileInfo
        // unchanged and no cell drawn.
        return { name, std::move(build), Shown::Header, 0, 0, 0, {}, {}, {} };
    }

    // A record that can't be read: the ones before it are stored, the grid is not redrawn.
    LoadCase failsReading(const char* name, std::function<void(TbfBuilder&)> build, int elementsRead, int infoRecord)
    {
        // No cell is drawn after a failed read; elementsRead and infoRecord give what was stored
        // before the failing record.
        return { name, std::move(build), Shown::Format, elementsRead, infoRecord, 0, {}, {}, {} };
    }

    // A cell that refuses its record while the grid is redrawn.
    LoadCase failsDrawing(const char* name, std::function<void(TbfBuilder&)> build, int failingCell, QString lastWrite)
    {
        // Cells before the failing one are drawn in full, the failing cell only up to lastWrite,
        // and cells after it keep their old values.
        return { name, std::move(build), Shown::Format, kCellCount, 3, failingCell - 1, std::move(lastWrite), {}, {} };
    }

    QByteArray cutElement(const std::function<void(ElementRecord&)>& edit)
    {
        ElementRecord r = test::sampleCell(1);
        edit(r);
        return tbfwrite::element(r); // the builder cuts it at 219 bytes
    }

    // One byte more than the record holds, in the last text.
    ElementRecord fullRecord(int i, int extra)
    {
        // Measures what the record takes apart from the characters of Data(8), then pads Data(8)
        // with x to reach kRecordLength plus extra: 0 fits exactly, 1 is one byte too many.
        ElementRecord r = test::sampleCell(i);
        const int used = int(tbfwrite::element(r).size()) - int(r.Data(8).size());
        r.Data(8) = QString(kRecordLength - used + extra, u'x');
        return r;
    }

    FileInfoRecord fullInfo(const QString& author, int extra)
    {
        // The author, the date, 3 and an empty ExtraText, which is then padded to kRecordLength
        // plus extra, like fullRecord.
        FileInfoRecord info { author, QStringLiteral("created"), 3, {} };
        info.ExtraText = QString(kRecordLength - int(tbfwrite::fileInfo(info).size()) + extra, u'x');
        return info;
    }

    // Two infos with different authors and dates, so the record that FileInfo ends up holding can
    // be seen.
    const FileInfoRecord kInfo2 = test::sampleInfo(QStringLiteral("First"), QStringLiteral("monday"));
    const FileInfoRecord kInfo3 = test::sampleInfo(QStringLiteral("Second"), QStringLiteral("tuesday"));

    // Records past the end of a file that is cut short read as default, all-zero records.
    ElementRecord zeroCell(const TbfBuilder&, int) { return {}; }
    FileInfoRecord zeroInfo(const TbfBuilder&, int) { return {}; }

    // clang-format off
    const LoadCase kLoadCases[] = {
        loads("CompleteFile", [](TbfBuilder&) {}),
        loads("Record3Wins", [](TbfBuilder& b) { b.info(2, kInfo2).info(3, kInfo3); }),
        loads("MoreThan219Records", [](TbfBuilder& b) { b.append(QByteArray(qsizetype(10) * kRecordLength, '\xFF')); }),
        loads("EveryRecordExactly219Bytes", [](TbfBuilder& b) {
            // Every record fills its full length, at the edge of what still loads.
            b.allCells([](int i, ElementRecord& r) { r = fullRecord(i, 0); });
            b.info(2, fullInfo(QStringLiteral("two"), 0)).info(3, fullInfo(QStringLiteral("three"), 0));
        }),
        loads("VariedCells", [](TbfBuilder& b) {
            // Hidden -1 hides cell 1; the other Hidden values below leave their cells shown.
            b.editCell(1, [](ElementRecord& r) { r.Hidden = -1; r.Symbol = TaggedValue::integer(12); });
            b.editCell(2, [](ElementRecord& r) { r.Hidden = 1; r.Symbol = TaggedValue::doubleValue(4.0026); });
            b.editCell(3, [](ElementRecord& r) { r.Hidden = -2; r.Symbol = TaggedValue::date(36526.5); });
            // 0x8000001E is accepted as a fore colour, unlike 0x8000001F in the drawing failures
            // below.
            b.editCell(4, [](ElementRecord& r) { r.Symbol = TaggedValue::boolean(-1); r.ForeColor = int(0x8000001Eu); });
            b.editCell(5, [](ElementRecord& r) { r.Symbol = TaggedValue::empty(); r.BackColor = 0x00FFFFFF; });
            // Characters that Windows-1252 holds but Latin-1 does not, in QuickInfo.
            b.editCell(6, [](ElementRecord& r) { r.Symbol = TaggedValue::currency(-5); r.QuickInfo = QString::fromUtf8("Œ€ – “x”"); });
            b.editCell(7, [](ElementRecord& r) { r.Symbol = TaggedValue::single(0.5f); r.HideProperties = 32767; });
        }),
        loads("HeaderOnly", [](TbfBuilder& b) { b.truncate(kRecordLength); }, zeroCell, zeroInfo),
        loads("CutInsideCell1", [](TbfBuilder& b) { b.truncate(3 * kRecordLength + 20); },
            [](const TbfBuilder& b, int i) {
                // Cut 20 bytes into record 4, cells after 1 have no bytes left and read as zero.
                if (i > 1)
                    return ElementRecord {};
                // The QuickInfo count (9) survives, two of its characters, then zeros.
                ElementRecord r = b.cellAt(1);
                r.QuickInfo = QStringLiteral("El") + QString(7, QChar(0));
                // Everything after the cut reads as zero, so all of Data is empty.
                r.Data = {};
                return r;
            }),

        refusesHeader("HeaderLowerCase", [](TbfBuilder& b) { b.headerText(kHeaderText.toLower()); }),
        refusesHeader("HeaderUpperCase", [](TbfBuilder& b) { b.headerText(kHeaderText.toUpper()); }),
        refusesHeader("HeaderBlankAdded", [](TbfBuilder& b) { b.headerText(QStringLiteral("TBFv1.0-File to be read by Tabulocraftor  v1.0")); }),
        refusesHeader("HeaderBlankRemoved", [](TbfBuilder& b) { b.headerText(QStringLiteral("TBFv1.0-File to be read byTabulocraftor v1.0")); }),
        refusesHeader("HeaderTrailingBlank", [](TbfBuilder& b) { b.headerText(kHeaderText + u' '); }),
        refusesHeader("HeaderFurtherCharacters", [](TbfBuilder& b) { b.headerText(kHeaderText + QStringLiteral("x")); }),
        refusesHeader("HeaderTrailingNul", [](TbfBuilder& b) { b.headerText(kHeaderText + QChar(0)); }),
        refusesHeader("HeaderCut", [](TbfBuilder& b) { b.headerText(kHeaderText.chopped(1)); }),
        refusesHeader("HeaderEmptyText", [](TbfBuilder& b) { b.headerText(QString()); }),
        refusesHeader("HeaderOtherVersion", [](TbfBuilder& b) { b.headerText(QStringLiteral("TBFv1.1-File to be read by Tabulocraftor v1.1")); }),
        refusesHeader("HeaderEmptyKind", [](TbfBuilder& b) { b.header(TaggedValue::empty()); }),
        refusesHeader("HeaderNull", [](TbfBuilder& b) { b.header(TaggedValue::null()); }),
        refusesHeader("HeaderInteger", [](TbfBuilder& b) { b.header(TaggedValue::integer(8)); }),
        refusesHeader("HeaderDouble", [](TbfBuilder& b) { b.header(TaggedValue::doubleValue(1.0)); }),
        refusesHeader("EmptyFile", [](TbfBuilder& b) { b.truncate(0); }),
        refusesHeader("OneByteFile", [](TbfBuilder& b) { b.truncate(1); }),

        failsReading("UnknownHeaderCode", [](TbfBuilder& b) { b.rawRecord(1, QByteArray::fromHex("0900")); }, 0, 0),
        failsReading("PlainTextFile", [](TbfBuilder& b) { b.rawRecord(1, kHeaderText.toLatin1()); }, 0, 0),
        failsReading("HeaderCountRunsPast", [](TbfBuilder& b) { b.rawRecord(1, QByteArray::fromHex("0800DC00") + kHeaderText.toLatin1()); }, 0, 0),
        failsReading("Record2Broken", [](TbfBuilder& b) { b.rawRecord(2, QByteArray::fromHex("2C01")); }, 0, 0),
        failsReading("Record3Broken", [](TbfBuilder& b) { b.info(2, kInfo2).rawRecord(3, QByteArray::fromHex("0000" "2C01")); }, 0, 2),
        failsReading("Record3OneByteMore", [](TbfBuilder& b) {
            // Record 3 is one byte too long, so the read fails after record 2 is stored: FileInfo
            // holds record 2 and no cell is read.
            b.info(2, kInfo2).rawRecord(3, tbfwrite::fileInfo(fullInfo(QStringLiteral("x"), 1)));
        }, 0, 2),
        failsReading("QuickInfoCount300InCell100", [](TbfBuilder& b) {
            // A count of 300 cannot fit in the record, which cutElement cuts short; reading stops
            // in cell 100, so cells 1 to 99 hold the new records and FileInfo holds record 3.
            b.rawRecord(103, cutElement([](ElementRecord& r) { r.QuickInfo = QString(300, u'q'); }));
        }, 99, 3),
        failsReading("OneByteMoreInCell1", [](TbfBuilder& b) { b.rawRecord(4, tbfwrite::element(fullRecord(1, 1))); }, 0, 3),
        failsReading("OneByteMoreInCell216", [](TbfBuilder& b) { b.rawRecord(219, tbfwrite::element(fullRecord(216, 1))); }, 215, 3),
        failsReading("UnknownCodeInCell50", [](TbfBuilder& b) { b.rawRecord(53, QByteArray::fromHex("0000" "1100")); }, 49, 3),
        failsReading("ArrayCodeInCell216", [](TbfBuilder& b) { b.rawRecord(219, QByteArray::fromHex("0000" "0820")); }, 215, 3),

        failsDrawing("NullSymbolInCell30", [](TbfBuilder& b) { b.editCell(30, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); }); },
            30, QStringLiteral("visible 30 true")),
        failsDrawing("RefusedBackColorInCell60", [](TbfBuilder& b) { b.editCell(60, [](ElementRecord& r) { r.BackColor = 0x01000000; }); },
            60, QStringLiteral("caption 60 'E60'")),
        failsDrawing("RefusedForeColorInCell1", [](TbfBuilder& b) { b.editCell(1, [](ElementRecord& r) { r.ForeColor = int(0x8000001Fu); }); },
            1, QStringLiteral("back 1 0x00C1FF00")),
        failsDrawing("RefusedForeColorInCell216", [](TbfBuilder& b) { b.editCell(216, [](ElementRecord& r) { r.ForeColor = -1; }); },
            216, QStringLiteral("back 216 0x00D8FF00")),
    };
    // clang-format on

    class LoaderTable : public ::testing::TestWithParam<LoadCase> { };

    // Each case runs through both loaders; they must report alike and leave the same state.
    TEST_P(LoaderTable, LeavesTheStateTheOutcomeCallsFor)
    {
        const LoadCase& c = GetParam();
        TbfBuilder builder;
        c.build(builder);
        // A case without expectedCell or expectedInfo expects exactly what the builder's
        // structured records hold.
        const auto expectedCell
            = [&](int i) { return c.expectedCell ? c.expectedCell(builder, i) : builder.cellAt(i); };
        const auto expectedInfo
            = [&](int record) { return c.expectedInfo ? c.expectedInfo(builder, record) : builder.infoAt(record); };
        // Only a case that shows no box counts as a success.
        const bool loaded = c.box == Shown::None;

        // Each pass builds its own Prepared, so the second loader starts from the same state and
        // not from the first pass's result.
        for (const bool viaTry : { true, false }) {
            SCOPED_TRACE(viaTry ? "TryLoadElementFile" : "LoadElementFile");
            Prepared p;
            RecordingModule& m = p.m;
            const QString path = builder.write(p.dir);
            const FileSnapshot fileBefore(path);
            const int fdsBefore = openFdCount();

            if (viaTry) {
                // TryLoadElementFile returns False on success and True after it showed a box.
                EXPECT_EQ(m.mod.TryLoadElementFile(path), loaded ? False : True);
            } else {
                m.mod.LoadElementFile(path);
            }

            // The box, and the file closed and untouched.
            const std::vector<Box> boxes = c.box == Shown::None ? std::vector<Box> {}
                : c.box == Shown::Header                        ? std::vector<Box> { kHeaderBox }
                                                                : std::vector<Box> { kFormatBox };
            EXPECT_EQ(m.boxes.shown, boxes);
            EXPECT_EQ(openFdCount(), fdsBefore);
            // Neither loader changed the file, not even its times or mode.
            EXPECT_TRUE(FileSnapshot(path) == fileBefore);

            // ElementTable and FileInfo.
            for (int i = 1; i <= kCellCount; ++i)
                ASSERT_EQ(m.mod.ElementTable(i), i <= c.elementsRead ? expectedCell(i) : p.oldTable(i)) << "cell " << i;
            // Entry 0 stays all zero after any load, whatever the outcome.
            EXPECT_EQ(m.mod.ElementTable(0), ElementRecord {});
            // infoRecord 0 means FileInfo keeps the old file's info.
            EXPECT_EQ(m.mod.FileInfo, c.infoRecord == 0 ? p.oldInfo : expectedInfo(c.infoRecord));

            // The grid.
            for (int i = 1; i <= kCellCount; ++i) {
                // The failing cell, right after cellsRedrawn, is skipped here, since it was only
                // partly written; the cells after it must still hold their old values.
                if (i <= c.cellsRedrawn)
                    expectCellShows(m.table.cells(i), m.mod.ElementTable(i), i);
                else if (i > c.cellsRedrawn + (c.lastCellWrite.isEmpty() ? 0 : 1))
                    expectCellUnchanged(m.table.cells(i), p.oldCells(i), i);
            }
            if (!c.lastCellWrite.isEmpty()) {
                // The log ends with the failing cell's last write that happened, so nothing was
                // written after the refusal.
                EXPECT_EQ(m.table.log.last(), c.lastCellWrite);
            }
            if (c.cellsRedrawn == 0 && c.lastCellWrite.isEmpty()) {
                // With no cell redrawn and no partial write, the grid got no write at all.
                EXPECT_EQ(m.table.log, QStringList {});
            }

            // The quick-info line, the current element and the properties window.
            if (loaded) {
                // After a success the quick-info line is empty and element 1 is current. The
                // window was hidden first, then element 1's rows and the by-line from the new
                // FileInfo were written.
                EXPECT_EQ(m.table.quickInfo, QString());
                EXPECT_EQ(m.mod.CurrentElement, 1);
                EXPECT_EQ(m.properties.windowLog().value(0), QStringLiteral("hide"));
                for (int row = 1; row <= kPropertyRows; ++row)
                    EXPECT_EQ(m.properties.entries(row), QStringLiteral(" ") + m.mod.ElementTable(1).Data(row));
                EXPECT_EQ(m.properties.byLine,
                    QStringLiteral("Made by %1 on %2").arg(m.mod.FileInfo.AuthorName, m.mod.FileInfo.CreatedOn));
            } else {
                // After any failure the hover state and the current element stay as they were, and
                // the window receives no event at all.
                EXPECT_EQ(m.table.quickInfo, QStringLiteral("old 7"));
                EXPECT_EQ(m.mod.CurrentElement, 7);
                EXPECT_EQ(m.properties.log, QStringList {});
                EXPECT_EQ(m.properties.entries, p.oldProperties);
            }
        }
    }

    // The same bytes held in memory go through the same steps, in the same order, to the same state.
    TEST_P(LoaderTable, BytesInMemoryLoadLikeTheFile)
    {
        TbfBuilder builder;
        GetParam().build(builder);
        Prepared fromFile;
        Prepared fromBytes;
        const Int16 fileResult = fromFile.m.mod.TryLoadElementFile(builder.write(fromFile.dir));
        // The same bytes the builder would write to the file, held in memory.
        TbfBytes bytes(builder.bytes());
        EXPECT_EQ(fromBytes.m.mod.loadOpened(bytes), fileResult);
        // loadOpened closes the bytes it was given, whether the load succeeds or fails.
        EXPECT_FALSE(bytes.isOpen());
        // Equal journals mean the same writes in the same order, not only the same end state.
        EXPECT_EQ(fromBytes.m.journal, fromFile.m.journal);
        EXPECT_EQ(fromBytes.m.boxes.shown, fromFile.m.boxes.shown);
        EXPECT_TRUE(fromBytes.m.mod.ElementTable == fromFile.m.mod.ElementTable);
        EXPECT_EQ(fromBytes.m.mod.FileInfo, fromFile.m.mod.FileInfo);
        EXPECT_EQ(fromBytes.m.mod.CurrentElement, fromFile.m.mod.CurrentElement);
    }

    INSTANTIATE_TEST_SUITE_P(Files, LoaderTable, ::testing::ValuesIn(kLoadCases),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(Loader, SuccessRunsItsStepsInOrder)
    {
        Prepared p;
        const QString path = TbfBuilder().write(p.dir);
        p.m.mod.LoadElementFile(path);
        const QStringList& j = p.m.journal;
        // Every cell's five writes, hide and the cleared quick-info line, a topic and an entry for
        // each row, and the by-line; the count leaves room for no further window event.
        ASSERT_EQ(j.size(), 5 * kCellCount + 2 + 2 * kPropertyRows + 1);
        EXPECT_EQ(j.at(0), QStringLiteral("table: enabled 1 true"));
        EXPECT_EQ(j.at(5 * kCellCount - 1), QStringLiteral("table: fore 216 0x000000D8"));
        // Right after the last cell: the window is hidden before the quick-info line is cleared,
        // and both happen before the first row.
        EXPECT_EQ(j.mid(qsizetype(5) * kCellCount, 3),
            QStringList({ "props: hide", "table: quickinfo ''", "props: topic 1 'Atomic Number / Name :'" }));
        EXPECT_EQ(j.last(), QStringLiteral("props: byline 'Made by Ada Lovelace on 1843-09-05'"));
    }

    // After a load the window is hidden, then ShowElement(1) compares element 1 with the element that
    // was current before, read from the new file.
    struct WindowCase {
        // One combination of cell 1 and cell 7 in the new file, with the window shown or closed by
        // the user before the load.
        const char* name;
        Int16 cell1; // HideProperties of cell 1 in the new file
        Int16 cell7; // of cell 7, the element current before the load
        bool closedBefore; // the user had closed the window
        QStringList windowLog;
        bool visibleAfter;
    };

    void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

    class LoaderWindow : public ::testing::TestWithParam<WindowCase> { };

    // The window is first hidden, or loaded and then hidden if the user had closed it. Then the
    // ShowElement rule compares cell 1 with cell 7 as read from the new file, not from the old
    // one: 0 after -1 shows, -1 hides a second time, and 0 after 0 or 5 adds nothing.
    TEST_P(LoaderWindow, HidesThenFollowsShowElement)
    {
        const WindowCase& c = GetParam();
        Prepared p;
        // The window is shown before the load, so the load's own hide is visible in every case.
        p.m.properties.showWindow();
        if (c.closedBefore)
            p.m.properties.userCloses();
        p.m.clearLogs();
        const QString path = TbfBuilder()
                                 .editCell(1,
                                     [&](ElementRecord& r) {
                                         r.HideProperties = c.cell1;
                                         r.Hidden = -1; // rows are filled for a hidden cell 1 too
                                     })
                                 .editCell(7, [&](ElementRecord& r) { r.HideProperties = c.cell7; })
                                 .write(p.dir);
        EXPECT_EQ(p.m.mod.TryLoadElementFile(path), False);
        EXPECT_EQ(p.m.properties.windowLog(), c.windowLog);
        EXPECT_EQ(p.m.properties.visible, c.visibleAfter);
        EXPECT_EQ(p.m.mod.PropertiesClosed, False);
        // Row 1 holds cell 1's text from the new file even though cell 1 is hidden in the grid.
        EXPECT_EQ(p.m.properties.entries(1), QStringLiteral(" cell 1 row 1"));
    }

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Cases, LoaderWindow, ::testing::Values(
        WindowCase { "ZeroAfterMinusOneShows", 0, -1, false, { "hide", "show" }, true },
        WindowCase { "ZeroAfterZeroStaysHidden", 0, 0, false, { "hide" }, false },
        WindowCase { "ZeroAfterFiveShows", 0, 5, false, { "hide", "show" }, true },
        WindowCase { "MinusOneHidesTwice", -1, -1, false, { "hide", "hide" }, false },
        WindowCase { "FiveStaysHidden", 5, -1, false, { "hide" }, false },
        WindowCase { "ClosedComesBackHidden", 0, 0, true, { "load", "hide" }, false },
        WindowCase { "ClosedComesBackAndShows", 0, -1, true, { "load", "hide", "show" }, true }),
    [](const auto& info) { return std::string(info.param.name); });
    // clang-format on

    TEST(Loader, QuickInfoEmptyAndElementOneCurrentAfterHover)
    {
        Prepared p; // the mouse rests on cell 7
        p.m.mod.LoadElementFile(TbfBuilder().write(p.dir));
        EXPECT_EQ(p.m.table.quickInfo, QString());
        EXPECT_EQ(p.m.mod.CurrentElement, 1);
    }

    // A failure after the grid is redrawn: the steps after it are skipped.
    struct LateFailureCase {
        // Where the window fails, and the current element, quick-info line and row-3 entry that
        // must remain.
        const char* name;
        QString failOn;
        Int16 currentAfter;
        QString quickInfoAfter;
        QString entry3After;
    };

    void PrintTo(const LateFailureCase& c, std::ostream* os) { *os << c.name; }

    class LoaderLateFailure : public ::testing::TestWithParam<LateFailureCase> { };

    TEST_P(LoaderLateFailure, GivesTheFormatMessage)
    {
        const LateFailureCase& c = GetParam();
        Prepared p;
        const QString path = TbfBuilder().write(p.dir);
        const int fdsBefore = openFdCount();
        // Set after Prepared, so only the load under test meets the failing write.
        p.m.properties.failOn = c.failOn;
        EXPECT_EQ(p.m.mod.TryLoadElementFile(path), True);
        EXPECT_EQ(p.m.boxes.shown, std::vector<Box> { kFormatBox });
        // The table and the whole grid already hold the new file when the late failure happens.
        EXPECT_EQ(p.m.mod.ElementTable(1), test::sampleCell(1));
        EXPECT_EQ(p.m.table.cells(216).caption, QStringLiteral("E216"));
        // A failing hide stops before the quick-info line and CurrentElement change, so "old 7"
        // and 7 remain. A failure at entry 3 comes after element 1 became current and the line was
        // cleared.
        EXPECT_EQ(p.m.mod.CurrentElement, c.currentAfter);
        EXPECT_EQ(p.m.table.quickInfo, c.quickInfoAfter);
        // Row 2 holds cell 1's text only when ShowElement reached the rows; otherwise it keeps the
        // old file's row.
        EXPECT_EQ(p.m.properties.entries(2),
            c.currentAfter == 1 ? QStringLiteral(" cell 1 row 2") : QStringLiteral(" old 7 2"));
        EXPECT_EQ(p.m.properties.entries(3), c.entry3After);
        EXPECT_EQ(openFdCount(), fdsBefore);
    }

    INSTANTIATE_TEST_SUITE_P(Cases, LoaderLateFailure,
        ::testing::Values(LateFailureCase { "HidingTheWindow", QStringLiteral("hide"), 7, QStringLiteral("old 7"),
                              QStringLiteral(" old 7 3") },
            LateFailureCase {
                "InShowElement", QStringLiteral("entry 3 ' cell 1 row 3'"), 1, QString(), QStringLiteral(" old 7 3") }),
        [](const auto& info) { return std::string(info.param.name); });

    // Finding and opening the file are not guarded: the failure reaches the caller, with no box and
    // nothing changed.
    void expectFileFailure(const QString& path)
    {
        for (const bool viaTry : { true, false }) {
            SCOPED_TRACE(viaTry ? "TryLoadElementFile" : "LoadElementFile");
            Prepared p;
            const int fdsBefore = openFdCount();
            // Any other exception type leaves the test as an error, and no exception at all is
            // reported by ADD_FAILURE.
            try {
                if (viaTry)
                    p.m.mod.TryLoadElementFile(path);
                else
                    p.m.mod.LoadElementFile(path);
                ADD_FAILURE() << "no FileFailure for " << path.toStdString();
            } catch (const FileFailure& f) {
                // The failure carries the path exactly as given, together with a reason text that
                // is not empty.
                EXPECT_EQ(f.path, path);
                EXPECT_FALSE(f.reason.isEmpty());
            }
            EXPECT_EQ(p.m.boxes.shown, std::vector<Box> {});
            // No write reached the grid or the window, not even the load's first one.
            EXPECT_EQ(p.m.journal, QStringList {});
            EXPECT_TRUE(p.m.mod.ElementTable == p.oldTable);
            EXPECT_EQ(p.m.mod.FileInfo, p.oldInfo);
            // Still the element current from Prepared.
            EXPECT_EQ(p.m.mod.CurrentElement, 7);
            EXPECT_EQ(openFdCount(), fdsBefore);
        }
    }

    TEST(LoaderFileFailure, NameThatNamesNoFile)
    {
        QTemporaryDir dir;
        expectFileFailure(dir.filePath(QStringLiteral("missing.tbf")));
        // An empty name must fail like a missing file.
        expectFileFailure(QString());
        expectFileFailure(dir.filePath(QStringLiteral("missing/inside.tbf")));
        const QString loop = dir.filePath(QStringLiteral("loop.tbf"));
        // A link that names itself, so resolving it loops.
        ASSERT_TRUE(QFile::link(loop, loop));
        expectFileFailure(loop);
    }

    TEST(LoaderFileFailure, NotARegularFile)
    {
        QTemporaryDir dir;
        // A directory must fail, as must a FIFO, a device, a link to a directory and a link to
        // nothing.
        expectFileFailure(dir.path());
        const QString fifo = dir.filePath(QStringLiteral("pipe.tbf"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        expectFileFailure(fifo); // must not block waiting for a writer
        expectFileFailure(QStringLiteral("/dev/null"));
        const QString dirLink = dir.filePath(QStringLiteral("dirlink.tbf"));
        ASSERT_TRUE(QFile::link(dir.path(), dirLink));
        expectFileFailure(dirLink);
        const QString dangling = dir.filePath(QStringLiteral("dangling.tbf"));
        ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dangling));
        expectFileFailure(dangling);
    }

    TEST(LoaderFileFailure, EmbeddedNulDoesNotNameAShorterPath)
    {
        QTemporaryDir dir;
        const QString path = TbfBuilder().write(dir);
        // The name with a NUL in it must fail; it must not be read as the existing file before the
        // NUL.
        expectFileFailure(path + QChar(0) + QStringLiteral("x"));
    }

    TEST(LoaderFileFailure, FileThatCannotBeOpened)
    {
        QTemporaryDir dir;
        const QString path = TbfBuilder().write(dir);
        // Write permission only, so the owner can no longer read the file.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        const FileSnapshot before(path);
        // Root passes permission checks, so a test run as root repeats the check in a child that
        // has dropped its ids.
        if (::geteuid() != 0) {
            expectFileFailure(path);
        } else {
            // Root opens any file: try it as an ordinary user, in a child process.
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            const pid_t child = ::fork();
            ASSERT_NE(child, -1);
            // The child reports through its exit status, and _exit leaves without running the
            // copied test state's destructors or exit handlers.
            if (child == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(2);
                // A fresh module in the child, since the parent's objects are not used there.
                RecordingModule m;
                try {
                    m.mod.LoadElementFile(path);
                    ::_exit(3);
                } catch (const FileFailure&) {
                    ::_exit(m.boxes.shown.empty() && m.journal.isEmpty() ? 0 : 4);
                } catch (...) {
                    ::_exit(5);
                }
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            // The exit status is 0 only when FileFailure came with no box and no write.
            EXPECT_EQ(WEXITSTATUS(status), 0)
                << "2: cannot drop privileges, 3: loaded, 4: box or writes, 5: other failure";
        }
        EXPECT_TRUE(FileSnapshot(path) == before); // permissions left as they were
    }

    TEST(Loader, FollowsASymlinkToAFile)
    {
        Prepared p;
        const QString path = TbfBuilder().infos(kInfo3).write(p.dir);
        const QString link = p.dir.filePath(QStringLiteral("link.tbf"));
        ASSERT_TRUE(QFile::link(path, link));
        // The link is followed to the file it names, which loads with its own info.
        EXPECT_EQ(p.m.mod.TryLoadElementFile(link), False);
        EXPECT_EQ(p.m.mod.FileInfo, kInfo3);
    }

    TEST(Loader, RelativeNameIsTakenFromTheCurrentDirectory)
    {
        Prepared p;
        TbfBuilder().infos(kInfo3).write(p.dir, QStringLiteral("relative.tbf"));
        const QString saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(p.dir.path()));
        const Int16 result = p.m.mod.TryLoadElementFile(QStringLiteral("relative.tbf"));
        // Restores the directory before any expectation, so later tests run where they started.
        QDir::setCurrent(saved);
        EXPECT_EQ(result, False);
        EXPECT_EQ(p.m.mod.FileInfo, kInfo3);
    }

    TEST(Loader, ReadOnlyFileLoadsAndStaysReadOnly)
    {
        Prepared p;
        const QString path = TbfBuilder().infos(kInfo3).write(p.dir);
        // Read permission only; the load must succeed without changing the mode or the times.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        const FileSnapshot before(path);
        EXPECT_EQ(p.m.mod.TryLoadElementFile(path), False);
        EXPECT_TRUE(FileSnapshot(path) == before);
        EXPECT_EQ(p.m.mod.FileInfo, kInfo3);
    }

    // A file of several gigabytes loads like its first 219 records. The file is sparse: it costs no disk.
    TEST(Loader, HugeFileLoadsLikeItsFirst219Records)
    {
        Prepared p;
        QTemporaryFile file(p.dir.filePath(QStringLiteral("huge-XXXXXX.tbf")));
        ASSERT_TRUE(file.open());
        const TbfBuilder builder
            = TbfBuilder().infos(kInfo3).editCell(216, [](ElementRecord& r) { r.QuickInfo = QStringLiteral("last"); });
        // The 219 records written at the start, before the file is extended.
        ASSERT_EQ(file.write(builder.bytes()), kFileLength);
        ASSERT_TRUE(file.flush());
        // 6 GiB, written as 6 shifted left by 30.
        constexpr qint64 kSize = qint64(6) << 30;
        // Extending with ftruncate leaves a hole past the records, which reads as zero bytes
        // without taking space on disk.
        if (::ftruncate(file.handle(), kSize) != 0)
            GTEST_SKIP() << "the file system refuses a sparse file of 6 GiB";
        ASSERT_EQ(QFileInfo(file.fileName()).size(), kSize);

        EXPECT_EQ(p.m.mod.TryLoadElementFile(file.fileName()), False);
        EXPECT_EQ(p.m.boxes.shown, std::vector<Box> {});
        // Every cell matches the records at the start, so the bytes past them had no effect.
        for (int i = 1; i <= kCellCount; ++i)
            ASSERT_EQ(p.m.mod.ElementTable(i), builder.cellAt(i)) << i;
        EXPECT_EQ(p.m.mod.FileInfo, kInfo3);

        // Reading stops after the 219 records.
        TbfFile opened = TbfFile::open(file.fileName());
        // The image holds kFileLength bytes, not the file's size.
        EXPECT_EQ(opened.readImage().size(), kFileLength);
    }

    TEST(TbfFile, ClosesOnceAndReadsShortFiles)
    {
        QTemporaryDir dir;
        // A file of only two bytes, shorter than a header record.
        const QString path = test::writeFile(dir, QStringLiteral("short.tbf"), QByteArray::fromHex("0800"));
        const int fdsBefore = openFdCount();
        {
            TbfFile file = TbfFile::open(path);
            EXPECT_TRUE(file.isOpen());
            // The open file holds one descriptor more than before.
            EXPECT_EQ(openFdCount(), fdsBefore + 1);
            const TbfImage image = file.readImage();
            // A short file gives an image of just its bytes, with no padding.
            EXPECT_EQ(image.size(), 2);
            // The two bytes read as a text header with an empty text.
            EXPECT_EQ(image.readHeader(), TaggedValue::text(QString()));
            file.close();
            // A second close has no further effect and raises no error.
            file.close();
            EXPECT_FALSE(file.isOpen());
            EXPECT_EQ(openFdCount(), fdsBefore);
        }
        {
            TbfFile file = TbfFile::open(path);
            // The move takes over the descriptor, so the source reports itself closed and only the
            // target closes it.
            TbfFile moved = std::move(file);
            EXPECT_FALSE(file.isOpen()); // NOLINT(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
            EXPECT_TRUE(moved.isOpen());
        } // the destructor closes
        // Back to the count from before: the destructor of the moved file closed the one
        // descriptor, and the moved-from file closed nothing.
        EXPECT_EQ(openFdCount(), fdsBefore);
    }

} // namespace
} // namespace tabulo
