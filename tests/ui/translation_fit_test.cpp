// Every translation in the windows' fixed layouts: each label's text fits its box (at the window's
// font, which the font fitting may have made smaller), and each menu's access keys are unique.
#include "frm_about.h"
#include "translations.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    // The languages built into the program (CMake: TABULO_LANGUAGES).
    QStringList builtLanguages() { return QString::fromLatin1(TABULO_LANGUAGES).split(QLatin1Char(',')); }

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

    // The access key of a caption ("&Open..." -> 'o'); none for a caption without one.
    QChar accessKey(const QString& caption)
    {
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption.at(i) != QLatin1Char('&'))
                continue;
            if (caption.at(i + 1) != QLatin1Char('&'))
                return caption.at(i + 1).toLower();
            ++i; // "&&" is an ampersand
        }
        return {};
    }

    // The captions of `actions` that share an access key with an earlier one, or that have none.
    QStringList accessKeyFaults(const QList<QAction*>& actions)
    {
        QStringList faults;
        QList<QChar> seen;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QChar key = accessKey(action->text());
            if (key.isNull())
                faults << QStringLiteral("\"%1\" has no access key").arg(action->text());
            else if (seen.contains(key))
                faults << QStringLiteral("\"%1\" repeats the access key %2").arg(action->text(), QString(key));
            seen << key;
        }
        return faults;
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
                for (const QString& fault : accessKeyFaults(menu))
                    ADD_FAILURE() << language.toStdString() << ": " << fault.toStdString();
            }
        }
    }

} // namespace
} // namespace tabulo::test
