#pragma once

// The tables New starts from besides the bundled periodic table, and the by-line a new table starts
// with.

#include "table_source.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace tabulo::editor {

using authoring::TableSource;

// The colours of the symbols-only start's element cells: black on a light grey (contrast 18 : 1).
inline constexpr Int32 kSymbolsOnlyText = 0x00000000;
inline constexpr Int32 kSymbolsOnlyBack = 0x00F0F0F0;
// The blank start's cells: the desktop's window text on its button face, as a cell is drawn before
// any file fills it. Stored as system colours 8 and 15.
inline constexpr Int32 kBlankText = static_cast<Int32>(0x80000008u);
inline constexpr Int32 kBlankBack = static_cast<Int32>(0x8000000Fu);

// A ready table of the gallery (the trend tables that the build makes with tbftool colour-by).
struct GalleryTable {
    QString path;
    QString title; // "Electronegativity", in the user's language; the file's name for one it does not know
    friend bool operator==(const GalleryTable&, const GalleryTable&) = default;
};

// The gallery's folder: the first of `candidates` that holds one, or empty.
QString galleryFolder(const QStringList& candidates);
// Where the gallery is for a program in `programFolder`: beside it in the build (tables/), under its
// prefix when installed (../share/tabuloscope/tables), and in the desktop's data folders.
QStringList galleryCandidates(const QString& programFolder);
// The tables in `folder`, in the gallery's own order (the known ones first, the rest by name).
QList<GalleryTable> galleryTables(const QString& folder);

// The periodic table's layout with the symbols alone, for a worksheet or one's own data: each element
// cell of `periodic` (a shown cell whose first text reads "26 / Iron") keeps its place and its symbol,
// takes the element's name as its quick info, black on light grey, and loses its eight texts. The other
// shown cells of the table above the gap, the group numbers and the markers of the lanthanides and
// actinides, stay, the markers in the elements' colours; the rest (the colour key) is hidden and
// emptied. The by-line is left empty.
TableSource symbolsOnlyTable(const TableSource& periodic);

// Every cell hidden and empty (kBlankText on kBlankBack), the by-line empty: a table built from nothing.
TableSource hiddenTable();

// A date as `locale` writes it in words, without the weekday ("14 December 2026", "December 14, 2026",
// "14. Dezember 2026"); in the locale's short form where a table file cannot hold the words
// ("14.12.2026" in Russian), and as 2026-12-14 where it cannot hold that either.
QString writtenDate(QDate date, const QLocale& locale);

// The author's name as a table file can hold it: `name` as it is, or without its accents (Windows-1252
// lacks "ő" but has "o"); else `login`; else empty.
QString storableAuthor(const QString& name, const QString& login);

// Record 3 of a new table: `start`'s own, with the author's name and the day it was made.
FileInfoRecord newByLine(FileInfoRecord start, const QString& author, QDate today, const QLocale& locale);

} // namespace tabulo::editor
