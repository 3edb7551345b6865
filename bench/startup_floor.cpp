// The floor for the viewer's start-up: a plain Qt Widgets program with none of the viewer's code but the
// grid's geometry, that shows what the viewer shows after starting on the bundled table. The same two windows at the
// same places and sizes, a menu bar with the same menus, 216 labels (colours, one-pixel borders, the same fonts; the
// hidden cells hidden), the quick-info line, and a tool window of eight labelled read-only boxes (the last one
// multi-line) above a by-line. Its texts are written in; it reads no file. bench/startup_time.sh times it next to the
// viewer: the difference is what the viewer's own work costs.
#include "grid_geometry.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <array>

namespace {

// Cells 1 to 216 as the bundled table fills them, in the order of their numbers: symbol ('.' for a
// hidden cell) and colour. Grid rows run right to left from cell 1, the top row left to right from 199.
constexpr const char* kSymbols = "He . . . . . . . . . . . . . . . . H "
                                 "Ne F O N C B . . . . . . . . . . Be Li "
                                 "Ar Cl S P Si Al . . . . . . . . . . Mg Na "
                                 "Kr Br Se As Ge Ga Zn Cu Ni Co Fe Mn Cr V Ti Sc Ca K "
                                 "Xe I Te Sb Sn In Cd Ag Pd Rh Ru Tc Mo Nb Zr Y Sr Rb "
                                 "Rn At Po Bi Pb Tl Hg Au Pt Ir Os Re W Ta Hf * Ba Cs "
                                 "Og Ts Lv Mc Fl Nh Cn Rg Ds Mt Hs Bh Sg Db Rf ** Ra Fr "
                                 ". . . . . . . . . . . . . . . . . . "
                                 "Lu Yb Tm Er Ho Dy Tb Gd Eu Sm Pm Nd Pr Ce La . . . "
                                 "Lr No Md Fm Es Cf Bk Cm Am Pu Np U Pa Th Ac . . . "
                                 ". . . . ? NG NM ML PT TM AN LN AE AM . . . . "
                                 "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18";
constexpr const char* kColours = "000000000000000001"
                                 "011112000000000034"
                                 "011125000000000034"
                                 "011225666666666634"
                                 "012255666666666634"
                                 "025555666666666734"
                                 "888888888866666934"
                                 "000000000000000000"
                                 "777777777777777000"
                                 "999999999999999000"
                                 "000080125697340000"
                                 "AAAAAAAAAAAAAAAAAA";
constexpr std::array<QRgb, 11> kPalette { 0xC0FFFF, 0xA0FFA0, 0xCCCC99, 0xFFDEAD, 0xFF6666, 0xB0C4DE, 0xFFC0C0,
    0xFFBFFF, 0xE8E8E8, 0xFF99CC, 0xC0C0C0 };

constexpr std::array<const char*, 8> kTopics { "Atomic Number / Name :", "Relative Atomic Mass :",
    "Melt / Boil (Freeze) :", "Shell / Orbital :", "Specific Gravity :", "Discoverer, Year :", "Isotopes :",
    "Additional Comments :" };
constexpr std::array<const char*, 8> kTexts { " 2 / Helium", " 4.0026", " -272 \u00B0C (25 atm) / -269 \u00B0C",
    " 2 / 1s2", " 0.1785 g/L (gas, 0 \u00B0C)", " Janssen, Lockyer 1868; Ramsay 1895", " 3, 4", " Greek helios, sun" };

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    auto* properties
        = new QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    properties->setWindowTitle(QStringLiteral("Floor - Element Properties"));
    properties->setFixedSize(439, 275);
    properties->setGeometry(285, 430, 439, 275);
    QFont small = properties->font(); // the viewer's window font on the bundled table's screen
    small.setPointSizeF(7.5);
    properties->setFont(small);
    for (int row = 0; row < 8; ++row) {
        const int top = 8 + 24 * row;
        auto* topic = new QLabel(QString::fromUtf8(kTopics.at(static_cast<std::size_t>(row))), properties);
        topic->setGeometry(-8, top, 137, 17);
        topic->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QString text = QString::fromUtf8(kTexts.at(static_cast<std::size_t>(row)));
        if (row == 7) {
            auto* box = new QPlainTextEdit(text, properties);
            box->setGeometry(136, top, 289, 73);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setReadOnly(true);
        } else {
            auto* box = new QLineEdit(text, properties);
            box->setGeometry(136, top, 289, 21);
            box->setReadOnly(true);
            box->setCursorPosition(0);
        }
    }
    auto* byLine = new QLabel(QStringLiteral("Made by Tabuloscope on 14 December 2026"), properties);
    byLine->setGeometry(8, 256, 345, 17);

    QMainWindow window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Floor - Periodic Table of Elements"));
    auto* client = new QWidget(&window);
    client->setFixedSize(593, 337);
    QPalette grey = client->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    client->setPalette(grey);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    std::array<QPalette, kPalette.size()> palettes;
    for (std::size_t k = 0; k < kPalette.size(); ++k) {
        palettes.at(k) = client->palette();
        palettes.at(k).setColor(QPalette::Window, QColor::fromRgb(kPalette.at(k)));
    }
    QFont times(QStringLiteral("Times New Roman"));
    times.setPointSize(12);
    const QStringList symbols = QString::fromLatin1(kSymbols).split(QLatin1Char(' '));
    for (int i = 216; i >= 1; --i) {
        if (i == 198) {
            auto* quickInfo = new QLabel(client);
            quickInfo->setGeometry(8, 312, 577, 17);
        }
        const QString symbol = symbols.at(i - 1);
        auto* cell = new QLabel(symbol, client);
        cell->setGeometry(tabulo::cellRect(i));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setAlignment(Qt::AlignCenter);
        cell->setAutoFillBackground(true);
        cell->setPalette(palettes.at(static_cast<std::size_t>(QByteArray(1, kColours[i - 1]).toInt(nullptr, 16))));
        if (i < tabulo::kFirstTopRowCell)
            cell->setFont(times);
        if (symbol == QLatin1String("."))
            cell->hide();
    }

    window.menuBar()->setNativeMenuBar(false);
    QMenu* controls = window.menuBar()->addMenu(QStringLiteral("&Controls"));
    controls->addAction(QStringLiteral("&Open..."))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    controls->addSeparator();
    QAction* exit = controls->addAction(QStringLiteral("&Exit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(exit, &QAction::triggered, &app, &QApplication::quit);
    window.menuBar()->addAction(QStringLiteral("&About"));
    const int menuHeight = window.menuBar()->sizeHint().height();
    window.setFixedSize(593, 337 + menuHeight);
    window.setGeometry(215, 55 - menuHeight, 593, 337 + menuHeight);

    properties->show();
    window.show();
    return QApplication::exec();
}
