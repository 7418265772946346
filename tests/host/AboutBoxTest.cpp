/*
 * Checks the About box as real Qt widgets, opened through the main window's menu item. That click
 * does not return until the modal dialog closes, so whatever has to happen while it is open is
 * handed to showWhile as steps, which run from a timer inside the dialog's event loop. The window
 * outlives its closing, so texts, positions and colours can be read afterwards, while focus,
 * visibility and modality have to be recorded within the steps.
 */
#include "HostFixture.h"

#include "board/Plansza.h"
#include "platform/Shell.h"
#include "qt/LazyFormHandle.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class AboutBoxTest : public HostTest {
protected:
    // Called only from showWhile's steps or after it has returned, since the window is not built
    // before the first showing.
    DialogWindow& dialog() const
    {
        return dynamic_cast<DialogWindow&>(dynamic_cast<LazyFormHandle*>(AboutBox->Handle())->window());
    }

    // Finds a label by its exact text at any depth in the dialog; null if none matches.
    QLabel* label(const QString& text) const
    {
        for (QLabel* l : dialog().findChildren<QLabel*>())
            if (l->text() == text)
                return l;
        return nullptr;
    }

    // Chooses "Inormacje" and runs steps inside the dialog's modal showing;
    // the last step must close the dialog. Returns once it is closed.
    void showWhile(std::function<void()> steps)
    {
        QObject showing;  // ends both timers with this call
        // A zero timer fires only when an event loop runs, and the next one to run is the dialog's
        // own, so the steps find the dialog open. Tied to showing, neither timer can outlive this
        // call and reach into a later dialog.
        QTimer::singleShot(0, &showing, [steps] { steps(); });
        // A dialog that fails to close must not hang the test run.
        QTimer::singleShot(10000, &showing, [] { AboutBox->SetModalResult(mrCancel); });
        // Blocks until the dialog has closed.
        Form1->Inormacje1->Click();
    }
};

TEST_F(AboutBoxTest, ItsWindowIsBuiltOnlyWhenFirstShown)
{
    auto* handle = dynamic_cast<LazyFormHandle*>(AboutBox->Handle());
    ASSERT_NE(handle, nullptr);
    // Has to be read before the first showing, which builds the window for good.
    EXPECT_FALSE(handle->built());
    showWhile([&] { dialog().close(); });
    EXPECT_TRUE(handle->built());
}

TEST_F(AboutBoxTest, ShowsItsTextsIconAndButtonWhereTheyBelong)
{
    showWhile([&] {
        EXPECT_TRUE(dialog().isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog()) << "the main window takes no input";
        dialog().close();
    });
    EXPECT_EQ(dialog().windowTitle(), "O programie...");
    EXPECT_EQ(dialog().clientView()->size(), QSize(295, 182));
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog().windowFlags() & Qt::WindowCloseButtonHint);

    const QString link = QString::fromStdString(std::string(VersionInfo::MakerAddress)) + "  " +
                         QString::fromStdString(std::string(VersionInfo::ReleaseDate));
    struct Expected {
        QString text;
        QPoint at;  // in the dialog's client area: the panel stands at (11, 8)
    };
    // Positions on the panel plus the panel's own corner: "DreloO" at (65, 22) stands at (54, 14)
    // on the panel.
    const Expected labels[] = {{"DreloO", {65, 22}},
                               {"wersja 1.0", {65, 36}},
                               {link, {19, 66}},
                               {QStringLiteral("Program i kod do ogólnego  wykorzystania"), {19, 93}}};
    for (const Expected& e : labels) {
        QLabel* l = label(e.text);
        ASSERT_NE(l, nullptr) << e.text.toStdString();
        EXPECT_EQ(l->pos(), e.at) << e.text.toStdString();
        EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
    }
    // Labels take the size of their text; the comment keeps its width and wraps.
    for (TLabel* l : {AboutBox->ProductName, AboutBox->Version, AboutBox->Copyright}) {
        QLabel* shown = label(QString::fromStdString(l->Caption));
        EXPECT_EQ(shown->size(), shown->sizeHint());
        EXPECT_EQ(l->Width(), shown->width());
    }
    EXPECT_EQ(label(QStringLiteral("Program i kod do ogólnego  wykorzystania"))->width(), 199);

    QLabel* copyright = label(link);
    EXPECT_TRUE(copyright->font().underline());
    EXPECT_EQ(copyright->cursor().shape(), Qt::PointingHandCursor);

    const QList<QPushButton*> buttons = dialog().findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_EQ(buttons[0]->geometry(), QRect(100, 147, 75, 25));
    EXPECT_TRUE(buttons[0]->isDefault());

    // The icon at its own size at the panel's (8, 8), and the panel's bevels.
    const TBitmap& client = AboutBox->ClientPicture();
    // The panel's corner (11, 8) plus (8, 8) gives (19, 16).
    EXPECT_EQ(client.Copy(TRect{19, 16, 32, 32}), ProgramIcon());
    // The panel covers rows 8 to 141, so the outer bevel lies on those two and the inner one on
    // rows 9 and 140. Lowered means shadow above and highlight below; raised is the reverse.
    EXPECT_EQ(client.Pixel(30, 8), clBtnShadow);      // outer lowered bevel, top
    EXPECT_EQ(client.Pixel(30, 141), clBtnHighlight); // outer lowered bevel, bottom
    EXPECT_EQ(client.Pixel(30, 9), clBtnHighlight);   // inner raised bevel, top
    EXPECT_EQ(client.Pixel(30, 140), clBtnShadow);    // inner raised bevel, bottom
    EXPECT_EQ(client.Pixel(150, 120), clBtnFace);
}

TEST_F(AboutBoxTest, EnterClosesEscapeDoesNot)
{
    bool openAfterEscape = false;
    showWhile([&] {
        // A failed ASSERT leaves only this lambda, not the test; the dialog then stays open until
        // showWhile's ten-second timer closes it. Qt reports a focus widget only in an active
        // window, hence the wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog()));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<QPushButton*>(focus), nullptr) << "OK has the focus";
        QTest::keyClick(focus, Qt::Key_Escape);
        // Noted here because the Return key that follows closes the dialog, after which the two
        // keys could not be told apart.
        openAfterEscape = dialog().isVisible();
        QTest::keyClick(focus, Qt::Key_Return);
    });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(AboutBoxTest, TheLinkOpensTheMakersPageAndTheDialogStaysOpen)
{
    std::vector<std::string> opened;
    TForm* owner = nullptr;
    // The handler is shared by the whole process. This one records the address instead of opening
    // it, and what the call returns is kept to be put back.
    const Shell::TOpenHandler desktop = Shell::SetOpenHandler([&](TForm* o, const std::string& address) {
        owner = o;
        opened.push_back(address);
    });
    bool openAfterClick = false;
    showWhile([&] {
        QLabel* link = label(QString::fromStdString(CopyrightText()));
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
        openAfterClick = dialog().isVisible();
        dialog().close();
    });
    // Must come before the test ends, as the recording handler refers to its local variables.
    Shell::SetOpenHandler(desktop);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(VersionInfo::MakerAddress)});
    EXPECT_EQ(owner, AboutBox);
    EXPECT_TRUE(openAfterClick);
}

TEST_F(AboutBoxTest, OpensCentredFirstAndWhereItWasLeftAfterwards)
{
    QPoint first;
    showWhile([&] {
        first = dialog().pos();
        // A spot unlike the centred one, so the second showing proves that the position was kept
        // rather than worked out afresh.
        dialog().move(37, 41);
        dialog().close();
    });
    EXPECT_EQ(first, centredOnScreen(dialog().size()));
    QPoint second;
    showWhile([&] {
        second = dialog().pos();
        // This is the keypad's Enter, sent to the dialog itself and not to the button; the other
        // test sends Return to the focused button.
        QTest::keyClick(&dialog(), Qt::Key_Enter);
    });
    EXPECT_EQ(second, QPoint(37, 41));
}

TEST_F(AboutBoxTest, TheClockKeepsCountingWhileTheDialogIsShown)
{
    // A short period so that the real timer ticks within the test.
    Form1->Timer1->SetInterval(20);
    Board->running = 1;
    Form1->Timer1->SetEnabled(true);
    bool counted = false;
    showWhile([&] {
        // Handles events until three seconds are counted or 5000 ms have passed. It runs inside
        // the modal loop, so the count can grow only if timer ticks still get through there.
        counted = QTest::qWaitFor([] { return Board->seconds >= 3; }, 5000);
        dialog().close();
    });
    EXPECT_TRUE(counted);
    Form1->Timer1->SetEnabled(false);
}
