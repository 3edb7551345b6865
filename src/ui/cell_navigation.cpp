#include "cell_navigation.h"

#include "records.h"

#include <QRegularExpression>

#include <array>
#include <cstdlib>

namespace tabulo {

namespace {
    // Up and Down: the nearest row that way with a visible cell, and there the cell whose centre is
    // nearest the starting cell's. Every row has the same column pitch, so that is the nearest column;
    // a tie goes to the left. Visiting rows in turn, and never skipping a row for a column, is what
    // makes every visible cell reachable.
    int cellInNextRow(CellPlace start, int step, const std::function<bool(int)>& visible)
    {
        for (int row = start.row + step; row >= 0 && row < kGridRows; row += step) {
            int best = 0;
            int bestDistance = kGridColumns;
            for (int column = 0; column < kGridColumns; ++column) {
                const int cell = cellAtPlace({ row, column });
                const int distance = std::abs(column - start.column);
                if (visible(cell) && distance < bestDistance) {
                    best = cell;
                    bestDistance = distance;
                }
            }
            if (best != 0)
                return best;
        }
        return 0;
    }

    // Left, Right, Home and End stay in the row: a row is a line, and they never wrap.
    int cellInRow(CellPlace start, CellMove move, const std::function<bool(int)>& visible)
    {
        const auto visibleAt = [&](int column) { return visible(cellAtPlace({ start.row, column })); };
        switch (move) {
        case CellMove::Left:
            for (int column = start.column - 1; column >= 0; --column)
                if (visibleAt(column))
                    return cellAtPlace({ start.row, column });
            return 0;
        case CellMove::Right:
            for (int column = start.column + 1; column < kGridColumns; ++column)
                if (visibleAt(column))
                    return cellAtPlace({ start.row, column });
            return 0;
        case CellMove::RowStart: // the first visible cell of the row, wherever the move starts
            for (int column = 0; column < kGridColumns; ++column)
                if (visibleAt(column))
                    return column == start.column ? 0 : cellAtPlace({ start.row, column });
            return 0;
        case CellMove::RowEnd:
            for (int column = kGridColumns - 1; column >= 0; --column)
                if (visibleAt(column))
                    return column == start.column ? 0 : cellAtPlace({ start.row, column });
            return 0;
        case CellMove::Up:
        case CellMove::Down:
            break;
        }
        return 0;
    }
} // namespace

int cellInDirection(int from, CellMove move, const std::function<bool(int)>& visible)
{
    if (from < 1 || from > kCellCount)
        return 0;
    const CellPlace start = placeOfCell(from);
    if (move == CellMove::Up)
        return cellInNextRow(start, -1, visible);
    if (move == CellMove::Down)
        return cellInNextRow(start, +1, visible);
    return cellInRow(start, move, visible);
}

int cellMatching(
    int from, const QString& text, bool includeFrom, const std::function<std::optional<CellTexts>(int)>& shown)
{
    if (text.isEmpty())
        return 0;
    const QRegularExpression word(QStringLiteral("(^|\\W)%1(\\W|$)").arg(QRegularExpression::escape(text)),
        QRegularExpression::CaseInsensitiveOption);
    const std::array<std::function<bool(const CellTexts&)>, 3> tiers {
        [&](const CellTexts& t) { return t.caption.startsWith(text, Qt::CaseInsensitive); },
        [&](const CellTexts& t) { return t.quickInfo.startsWith(text, Qt::CaseInsensitive); },
        [&](const CellTexts& t) { return word.match(t.quickInfo).hasMatch(); },
    };
    // Reading order numbers the places row by row; `from` may be 0 (no cell), which starts at the top.
    constexpr int kPlaces = kGridRows * kGridColumns;
    const CellPlace start = from != 0 ? placeOfCell(from) : CellPlace {};
    const int first = start.row * kGridColumns + start.column + (includeFrom || from == 0 ? 0 : 1);
    std::array<std::optional<CellTexts>, kPlaces> texts;
    for (int k = 0; k < kPlaces; ++k)
        texts.at(static_cast<std::size_t>(k)) = shown(cellAtPlace({ k / kGridColumns, k % kGridColumns }));
    for (const auto& matches : tiers) {
        for (int step = 0; step < kPlaces; ++step) {
            const int k = (first + step) % kPlaces;
            const auto& t = texts.at(static_cast<std::size_t>(k));
            if (t && matches(*t))
                return cellAtPlace({ k / kGridColumns, k % kGridColumns });
        }
    }
    return 0;
}

} // namespace tabulo
