// Every translation in the windows' fixed layouts: each label's text fits its box (at the window's
// font, which the font fitting may have made smaller), each menu's access keys are unique, and so are
// those of the viewer's message boxes.
#include "access_keys.h"
#include "display.h"
#include "frm_about.h"
#include "languages.h"
#include "menus_and_labels.h"
#include "qt_message_box.h"
#include "translations.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // The part of `label`'s contents that its window shows: a label may start left of the client area.
    QRect shownContents(const QWidget* label)
    {
        const QWidget* window = label->window();
        return label->contentsRect().intersected(QRect(label->mapFrom(window, QPoint(0, 0)), window->size()));
    }

    // Why `label`'s text is cut, or an empty text when it fits.
    QString clipping(const QLabel* label)
    {
        const QRect box = shownContents(label);
        const QFontMetrics metrics(label->font());
        const QString text = label->text();
        QSize needed;
        if (label->wordWrap())
            needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap | label->alignment(), text)
                         .size();
        else
            needed = metrics.size(0, text); // a fallback font (Chinese, Japanese) may make the line taller
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return {};
        return QStringLiteral("needs %1 x %2 pixels at %3 pt, has %4 x %5")
            .arg(needed.width())
            .arg(needed.height())
            .arg(label->font().pointSizeF())
            .arg(box.width())
            .arg(box.height());
    }

    QString clipping(const QPushButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize text = QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text());
        const QSize needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button);
        if (needed.width() <= button->width() && text.height() <= button->height())
            return {};
        return QStringLiteral("needs %1 pixels, has %2").arg(needed.width()).arg(button->width());
    }

    QStringList captions(const QList<QAction*>& actions)
    {
        QStringList texts;
        for (const QAction* action : actions)
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }

    class TranslationFit : public testing::Test {
    protected:
        void TearDown() override { installTranslators({}); }
    };

    TEST_F(TranslationFit, EveryLanguageFitsTheFixedLayoutsWithUniqueAccessKeys)
    {
        ASSERT_EQ(builtLanguages().size(), 12);
        for (const QString& language : builtLanguages()) {
            ASSERT_EQ(installTranslators({ language }), language)
                << "no translation built for " << language.toStdString();
            TbfBuilder file;
            Windows w;
            w.startWith(&file);
            w.about.show();
            w.settle();

            // The data's own texts (the file's, the by-line's author and date) are the author's affair.
            QList<QLabel*> labels = w.properties.widget()->findChildren<QLabel*>(QRegularExpression("^lblDataTopic_"));
            labels << w.about.widget()->findChildren<QLabel*>(QRegularExpression("^lblDescription_"));
            ASSERT_EQ(labels.size(), kPropertyRows + FrmAbout::kDescriptions);
            for (const QLabel* label : labels) {
                const QString fault = clipping(label);
                EXPECT_TRUE(fault.isEmpty())
                    << language.toStdString() << ": \"" << label->text().toStdString() << "\" is cut in "
                    << label->objectName().toStdString() << ": " << fault.toStdString();
            }
            const QString okay = clipping(w.about.cmdOkay());
            EXPECT_TRUE(okay.isEmpty()) << language.toStdString() << ": \"" << w.about.cmdOkay()->text().toStdString()
                                        << "\" is cut: " << okay.toStdString();

            QMenuBar* bar = w.table.mainWindow()->menuBar();
            QList<QList<QAction*>> menus { bar->actions() };
            for (const QAction* action : bar->actions()) {
                if (action->menu())
                    menus << action->menu()->actions();
            }
            for (const QList<QAction*>& menu : menus) {
                for (const QString& fault : accessKeyFaults(captions(menu)))
                    ADD_FAILURE() << language.toStdString() << ": " << fault.toStdString();
            }
        }
    }

    // The viewer's message boxes: the resolution question (Yes, No, Cancel) and a refusal (OK).
    TEST_F(TranslationFit, TheViewersMessageBoxesShareNoAccessKeyInAnyLanguage)
    {
        const std::pair<const char*, int> boxes[]
            = { { "the resolution question", mb::WarningYesNoCancel }, { "a refusal", mb::Exclamation } };
        for (const QString& language : QStringList { QString() } + builtLanguages()) {
            const std::string name = language.isEmpty() ? "English" : language.toStdString();
            ASSERT_EQ(installTranslators(language.isEmpty() ? QStringList() : QStringList { language }), language);
            for (const auto& [what, code] : boxes) {
                bool seen = false;
                QStringList faults;
                QTimer::singleShot(0, [&] {
                    QWidget* box = QApplication::activeModalWidget();
                    ASSERT_NE(box, nullptr);
                    seen = true;
                    faults = sharedAccessKeys(*box);
                    box->close();
                });
                QtMessageBoxService service;
                service.showMessage(QStringLiteral("Continue?"), code, QStringLiteral("Tabuloscope"));
                EXPECT_TRUE(seen) << name << ": " << what << " did not come up";
                for (const QString& fault : faults)
                    ADD_FAILURE() << name << ", " << what << ": " << fault.toStdString();
            }
        }
    }

} // namespace
} // namespace tabulo::test
