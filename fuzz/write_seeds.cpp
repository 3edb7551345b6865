// Writes the fuzz targets' seed corpora from the test fixtures, the bundled table and its JSON source
// (and the CSV that dump --csv prints for them):
//   build-fuzz/write_fuzz_seeds fuzz/corpus build/DEFAULT.TBF data/default-table.json
// Run by hand when the fixtures change; its output is committed.

#include "csv_source.h"
#include "fixture_writer.h"
#include "json_source.h"
#include "table_source.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <bit>
#include <cstdio>
#include <limits>

using namespace tabulo;
using test::TbfBuilder;

namespace {

// Reads the whole file. A file that cannot be opened throws, and main reports it and returns 1.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// mkpath also succeeds when the folder already exists, so seeds from an earlier run are
// overwritten in place. A short write throws instead of leaving a truncated seed.
void write(const QString& dir, const QString& name, const QByteArray& bytes)
{
    if (!QDir().mkpath(dir))
        throw std::runtime_error("cannot create " + dir.toStdString());
    QFile file(dir + u'/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// One byte more than the record holds, in the last text (or exactly full with extra 0).
ElementRecord fullRecord(int i, int extra)
{
    ElementRecord r = test::sampleCell(i);
    // Bytes the record takes besides the last text: the encoded size less that text's length. The
    // new text then makes the encoding kRecordLength + extra bytes long, as each 'x' takes one
    // byte.
    const int used = int(tbfwrite::element(r).size()) - int(r.Data(8).size());
    r.Data(8) = QString(kRecordLength - used + extra, u'x');
    return r;
}

QByteArray floatBits(float v)
{
    // The float's bits are copied as they are, little-endian, so a NaN's payload bits reach the
    // file unchanged.
    QByteArray b(4, Qt::Uninitialized);
    qToLittleEndian(std::bit_cast<quint32>(v), b.data());
    return b;
}

// Every kind of Symbol, colours of both kinds, hidden cells, and floating-point values that JSON
// numbers cannot carry.
TbfBuilder variedKinds()
{
    TbfBuilder b;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    b.editCell(1, [](ElementRecord& r) {
        r.Hidden = -1;
        r.Symbol = TaggedValue::integer(-12);
    });
    b.editCell(2, [](ElementRecord& r) {
        r.Hidden = 1;
        r.Symbol = TaggedValue::longInteger(-2000000000);
    });
    b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::single(1.0079f); });
    b.editCell(4, [](ElementRecord& r) { r.Symbol = TaggedValue::doubleValue(4.002602); });
    b.editCell(5, [](ElementRecord& r) { r.Symbol = TaggedValue::currency(-123456789); });
    b.editCell(6, [](ElementRecord& r) { r.Symbol = TaggedValue::date(36526.75); });
    b.editCell(7, [](ElementRecord& r) {
        r.Symbol = TaggedValue::boolean(-1);
        r.HideProperties = -1;
    });
    b.editCell(8, [](ElementRecord& r) {
        r.Symbol = TaggedValue::empty();
        // The cast keeps the bit pattern with the top bit set, which as an int is negative.
        r.ForeColor = int(0x80000008u);
    });
    b.editCell(9, [&](ElementRecord& r) { r.Symbol = TaggedValue::doubleValue(nan); });
    b.editCell(10, [&](ElementRecord& r) { r.Symbol = TaggedValue::single(float(-inf)); });
    b.editCell(11, [](ElementRecord& r) { r.Symbol = TaggedValue::doubleValue(-0.0); });
    b.editCell(12, [](ElementRecord& r) {
        r.Symbol = TaggedValue::date(-1.25);
        r.BackColor = int(0x8000001Eu);
    });
    b.editCell(13, [](ElementRecord& r) { r.QuickInfo = QString::fromUtf8("Œ€ – “x” \u0081"); });
    b.editCell(14, [](ElementRecord& r) { r.HideProperties = 32767; });
    // Cell n sits in record n + 3, after the header and two more records, so this is cell 15's
    // record. It is written raw so that the float payload carries exactly this bit pattern, not
    // one rebuilt from a float value.
    b.rawRecord(15 + 3,
        QByteArray::fromHex("0000"
                            "0400")
            + floatBits(std::bit_cast<float>(0x7FC00001u)));
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong argument count returns 2; any failure while writing returns 1.
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_fuzz_seeds CORPUS_DIR DEFAULT.TBF default-table.json\n");
        return 2;
    }
    try {
        const QString corpus = QString::fromLocal8Bit(argv[1]);
        const QByteArray defaultTable = readAll(QString::fromLocal8Bit(argv[2]));
        const QByteArray defaultSource = readAll(QString::fromLocal8Bit(argv[3]));

        // The loader: files that load, that the header check refuses, that fail in a record, and
        // that a cell refuses; the cases of the loader's tests.
        const QString load = corpus + QStringLiteral("/fuzz_tbf_load");
        const auto seed
            = [&](const char* name, const TbfBuilder& b) { write(load, QString::fromLatin1(name), b.bytes()); };
        write(load, QStringLiteral("default-table.tbf"), defaultTable);
        seed("complete.tbf", TbfBuilder());
        seed("varied-kinds.tbf", variedKinds());
        // Extra 0, so every cell's record is filled to its last byte and still loads.
        seed("every-record-full.tbf", TbfBuilder().allCells([](int i, ElementRecord& r) { r = fullRecord(i, 0); }));
        // Three whole records of 0xFF bytes past the end of a complete file.
        seed("more-than-219-records.tbf", TbfBuilder().append(QByteArray(3 * kRecordLength, '\xFF')));
        seed("header-only.tbf", TbfBuilder().truncate(kRecordLength));
        // The header and two records are whole; the cut falls 20 bytes into record 4, where cell 1
        // begins.
        seed("cut-inside-cell-1.tbf", TbfBuilder().truncate(3 * kRecordLength + 20));
        seed("header-lower-case.tbf", TbfBuilder().headerText(kHeaderText.toLower()).truncate(kRecordLength));
        seed("header-integer.tbf", TbfBuilder().header(TaggedValue::integer(8)).truncate(kRecordLength));
        seed("header-unknown-code.tbf", TbfBuilder().rawRecord(1, QByteArray::fromHex("0900")).truncate(kRecordLength));
        seed("record-3-broken.tbf",
            TbfBuilder().rawRecord(3,
                QByteArray::fromHex("0000"
                                    "2C01")));
        // Record 103 is cell 100's: two zero 16-bit fields, eight zero bytes, then a count of 300
        // where the quick-info text would start.
        seed("quickinfo-count-300-in-cell-100.tbf",
            TbfBuilder().rawRecord(
                103, tbfwrite::int16(0) + tbfwrite::int16(0) + QByteArray(8, '\0') + tbfwrite::int16(300)));
        // The element is encoded from a record one byte over kRecordLength and written as cell
        // 216's record.
        seed("one-byte-more-in-cell-216.tbf", TbfBuilder().rawRecord(219, tbfwrite::element(fullRecord(216, 1))));
        seed("unknown-code-in-cell-50.tbf",
            TbfBuilder().rawRecord(53,
                QByteArray::fromHex("0000"
                                    "1100")));
        seed("null-symbol-in-cell-30.tbf",
            TbfBuilder().editCell(30, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); }));
        seed("refused-back-color-in-cell-60.tbf",
            TbfBuilder().editCell(60, [](ElementRecord& r) { r.BackColor = 0x01000000; }));
        seed("date-out-of-range-in-cell-2.tbf",
            TbfBuilder().editCell(2, [](ElementRecord& r) { r.Symbol = TaggedValue::date(3e6); }));

        // The editor's model opens what the loader reads: the same files.
        const QString editorModel = corpus + QStringLiteral("/fuzz_editor_model");
        // entryList reads the folder itself, sorted by name, so any other file already in it is
        // copied as well.
        for (const QString& name : QDir(load).entryList(QDir::Files, QDir::Name))
            write(editorModel, name, readAll(load + u'/' + name));

        // tbftool's source: the bundled table's, and what dump --json prints for the fixtures.
        const QString source = corpus + QStringLiteral("/fuzz_tbftool_source");
        write(source, QStringLiteral("default-table.json"), defaultSource);
        // Each fixture goes through readTable and toJson, the same path dump --json takes. Only
        // default-table.json is the hand-written source as given.
        write(source, QStringLiteral("complete.json"), authoring::toJson(authoring::readTable(TbfBuilder().bytes())));
        write(source, QStringLiteral("varied-kinds.json"),
            authoring::toJson(authoring::readTable(variedKinds().bytes())));
        write(source, QStringLiteral("header-double.json"),
            authoring::toJson(authoring::readTable(TbfBuilder().header(TaggedValue::doubleValue(1.5)).bytes())));

        // The CSV source: what dump --csv prints for the bundled table and the fixtures.
        const QString csv = corpus + QStringLiteral("/fuzz_tbftool_csv");
        // Unlike the JSON corpus, the bundled table's CSV is printed from the .TBF bytes, as no
        // CSV source is passed in.
        write(csv, QStringLiteral("default-table.csv"), authoring::toCsv(authoring::readTable(defaultTable)));
        write(csv, QStringLiteral("complete.csv"), authoring::toCsv(authoring::readTable(TbfBuilder().bytes())));
        write(csv, QStringLiteral("varied-kinds.csv"), authoring::toCsv(authoring::readTable(variedKinds().bytes())));
        write(csv, QStringLiteral("header-double.csv"),
            authoring::toCsv(authoring::readTable(TbfBuilder().header(TaggedValue::doubleValue(1.5)).bytes())));

        // Text forms: the numbers are taken from the end of the input, the text from its start.
        const QString text = corpus + QStringLiteral("/fuzz_text_forms");
        QByteArray all;
        // All 256 byte values in ascending order.
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        // Every text seed ends with these same bytes, so each input feeds the same numbers
        // whatever its text.
        const QByteArray numbers = QByteArray::fromHex("00000000000000000000000000F03F"
                                                       "0000000000E0834000000000000049400000803F0A00000000A0");
        write(text, QStringLiteral("all-bytes"), all + numbers);
        write(text, QStringLiteral("ascii"), QByteArray("Helium, a noble gas: He 4.002602") + numbers);
        // Bytes from the high half of the byte range, set between runs of ASCII, with a lone 0xFF
        // last.
        write(text, QStringLiteral("high-half-after-ascii"),
            QByteArray(40, 'a') + "\x80\x9F\x81" + QByteArray(17, 'b') + "\xFF" + numbers);
        // The string is 11 UTF-16 code units, hence 22 bytes. They are written in the host's byte
        // order.
        write(text, QStringLiteral("utf16"),
            QByteArray(reinterpret_cast<const char*>(QStringLiteral("Œ€ – “x” \u00E9\u4E00").utf16()), 2 * 11)
                + numbers);
        // Only the number bytes, leaving no text in front of them.
        write(text, QStringLiteral("numbers-only"), numbers);
    } catch (const std::exception& e) {
        // Seeds written before the failure stay on disk.
        std::fprintf(stderr, "write_fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
