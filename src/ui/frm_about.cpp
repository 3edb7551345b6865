#include "frm_about.h"

#include "fixed_dialog.h"
#include "fonts.h"
#include "mod_elements.h"
#include "program_icon.h"
#include "ui_text.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tabulo {

namespace {
    constexpr QRect kPictureRect { 0, 0, 269, 45 };
    constexpr QRect kSnowFlakeRect { 16, 18, 33, 33 };
    constexpr QRect kNameRect { 48, 16, 57, 41 };
    constexpr QRect kOkayRect { 224, 144, 81, 25 };
    struct DescriptionPlace {
        QRect rect;
        Qt::Alignment alignment;
        bool wraps;
    };
    // lblDescription(0) and (3) read as one sentence on two centred lines beside the name.
    constexpr std::array<DescriptionPlace, FrmAbout::kDescriptions> kDescriptionPlaces { {
        { { 120, 24, 193, 17 }, Qt::AlignHCenter | Qt::AlignVCenter, false },
        { { 16, 72, 297, 33 }, Qt::AlignLeft | Qt::AlignTop, true },
        { { 16, 112, 297, 17 }, Qt::AlignLeft | Qt::AlignVCenter, false },
        { { 120, 40, 193, 17 }, Qt::AlignHCenter | Qt::AlignVCenter, false },
    } };

    // The name is one long word in a box two lines high and narrower than the word: it may break
    // between its two parts, "Tabulo" and "scope", and nowhere else.
    class NameLabel : public QLabel {
    public:
        using QLabel::QLabel;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setPen(palette().color(QPalette::WindowText));
            const QString breakable = QString(text()).replace(
                QStringLiteral("Tabuloscope"), QStringLiteral("Tabulo") + QChar(0x200B) + QStringLiteral("scope"));
            p.drawText(contentsRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, breakable);
        }
    };
} // namespace

const std::array<QString, FrmAbout::kDescriptions> FrmAbout::kDescriptionTexts {
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmAbout", "View the Periodic Table of")),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "tabulo::FrmAbout", "This version of Tabuloscope, TS1.0 is compatible with TBFv1.0 files created by TC1.0")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmAbout", "Made by the Tabuloscope developers, December 2026")),
    QStringLiteral(QT_TRANSLATE_NOOP("tabulo::FrmAbout", "Elements the way you want to see it!")),
};

QString FrmAbout::descriptionText(int index)
{
    return uiText("tabulo::FrmAbout", kDescriptionTexts.at(static_cast<std::size_t>(index)));
}

FrmAbout::FrmAbout(WindowManager& manager, QObject* parent)
    : ManagedWindow(manager, parent)
{
}

QWidget* FrmAbout::createWidget()
{
    auto* window = new FixedDialog(Qt::Tool, kClientSize, kPlaceOnScreen);
    window->setWindowTitle(uiText("tabulo::FrmAbout", kCaption));
    // The two centred lines are the narrowest; the wrapped description needs two lines in 33 pixels.
    window->setFont(fittedDefaultFont({ descriptionText(0), descriptionText(3) }, kDescriptionPlaces.at(0).rect.width(),
        kDescriptionPlaces.at(1).rect.height() / 2));

    // The background picture, unscaled at the top-left corner, under everything else.
    auto* picture = new QLabel(window);
    picture->setGeometry(kPictureRect);
    picture->setPixmap(QPixmap(QStringLiteral(":/about-background.bmp")));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    snowFlake_ = new QLabel(window);
    snowFlake_->setObjectName(QStringLiteral("pctSnowFlake"));
    snowFlake_->setGeometry(kSnowFlakeRect);
    snowFlake_->setPixmap(programIcon().pixmap(32, 32));
    snowFlake_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    snowFlake_->setFocusPolicy(Qt::StrongFocus); // a picture box takes the focus, first in tab order

    name_ = new NameLabel(QStringLiteral("Tabuloscope"), window);
    name_->setObjectName(QStringLiteral("lblTabulocraftor"));
    name_->setGeometry(kNameRect);
    QFont nameFont(QStringLiteral("Times New Roman"));
    nameFont.setPointSize(12);
    nameFont.setItalic(true);
    nameFont.setWeight(QFont::Normal);
    name_->setFont(nameFont);

    for (int i = 0; i < kDescriptions; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        auto* label = new QLabel(descriptionText(i), window);
        label->setObjectName(QStringLiteral("lblDescription_%1").arg(i));
        label->setGeometry(kDescriptionPlaces.at(slot).rect);
        label->setAlignment(kDescriptionPlaces.at(slot).alignment);
        label->setWordWrap(kDescriptionPlaces.at(slot).wraps);
        descriptions_.at(slot) = label;
    }

    okay_ = new QPushButton(tr("&Okay"), window);
    okay_->setObjectName(QStringLiteral("cmdOkay"));
    okay_->setGeometry(kOkayRect);
    okay_->setDefault(true); // Enter presses it; there is no cancel button, so Esc does nothing
    connect(okay_, &QPushButton::clicked, this, &FrmAbout::cmdOkay_Click);

    QWidget::setTabOrder(snowFlake_, okay_);
    return window;
}

void FrmAbout::forgetControls()
{
    snowFlake_ = nullptr;
    name_ = nullptr;
    descriptions_.fill(nullptr);
    okay_ = nullptr;
}

QLabel* FrmAbout::pctSnowFlake()
{
    load();
    return snowFlake_;
}

QLabel* FrmAbout::lblTabulocraftor()
{
    load();
    return name_;
}

QLabel* FrmAbout::lblDescription(int index)
{
    load();
    return descriptions_.at(static_cast<std::size_t>(index));
}

QPushButton* FrmAbout::cmdOkay()
{
    load();
    return okay_;
}

void FrmAbout::onInitialize() { module_->AboutShown = True; }
void FrmAbout::onLoad() { module_->AboutShown = True; }
void FrmAbout::onActivate() { module_->AboutShown = True; }
void FrmAbout::onGotFocus() { module_->AboutShown = True; }

void FrmAbout::cmdOkay_Click()
{
    // Cleared first: hiding activates another window, whose rules must already see 0.
    module_->AboutShown = False;
    hide();
}

void FrmAbout::onUnload() { module_->AboutShown = False; }

// Never raised: this window always holds a control that takes the focus (see frm_about.h).
void FrmAbout::onLostFocus() { setFocus(); }

} // namespace tabulo
