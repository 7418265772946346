#include "HostFixture.h"

#include "platform/Shell.h"
#include "platform/LazyFormHandle.h"
#include "resources/Sprites.h"
#include "resources/VersionInfo.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

class AboutBoxTest : public HostTest {
protected:
    DialogWindow& dialog() const
    {
        return dynamic_cast<DialogWindow&>(dynamic_cast<TLazyFormHandle*>(aboutBox->Handle())->window());
    }
    ClientView& dialogView() const { return *dialog().clientView(); }

    // A point inside a label of the about box, in the dialog's client pixels.
    static QPoint inside(const TLabel& label)
    {
        const TRect r = label.ClientRectOnForm();
        return QPoint(r.left + 3, r.top + 5);
    }

    // Shows the about box modally and runs steps inside its showing; the
    // steps must close it. Returns the showing's result. A dialog that
    // stays open is closed after ten seconds so that the run goes on, and
    // the test fails.
    TModalResult showWhile(std::function<void()> steps, bool fromMenu = false)
    {
        QObject showing;  // ends both timers with this call
        bool rescued = false;
        QTimer::singleShot(0, &showing, [steps] { steps(); });
        QTimer::singleShot(10000, &showing, [this, &rescued] {
            rescued = true;
            aboutBox->SetModalResult(mrCancel);
        });
        TModalResult result = mrNone;
        if (fromMenu)
            mainWindow->ShowAbout();
        else
            result = aboutBox->ShowModal();
        EXPECT_FALSE(rescued) << "the dialog did not close";
        return result;
    }
};

// Escape, Enter, OK and the close button, and the board taking no press
// behind the box, are the play about-box, replayed on every host. Here what
// the Qt host alone shows: its window and native button, what screen readers
// get, the cursor, the link through Qt's events, where the box opens, and
// the real timer going on during the modal showing.
TEST_F(AboutBoxTest, TheMenuItemShowsItModallyAndItsWindowIsBuiltOnlyThen)
{
    auto* handle = dynamic_cast<TLazyFormHandle*>(aboutBox->Handle());
    ASSERT_NE(handle, nullptr);
    EXPECT_FALSE(handle->built());
    bool modal = false;
    showWhile(
        [&] {
            modal = dialog().isVisible() && QApplication::activeModalWidget() == &dialog();
            dialog().close();
        },
        true);
    EXPECT_TRUE(handle->built());
    EXPECT_TRUE(modal) << "the main window takes no input while it is shown";
    EXPECT_FALSE(dialog().isVisible());
}

// The labels are in the picture; the only widget over it is OK.
TEST_F(AboutBoxTest, ShowsThePictureOfTheFormWithOneNativeButton)
{
    QImage shown;
    showWhile([&] {
        shown = dialogView().grab().toImage().convertToFormat(QImage::Format_RGB888);
        dialog().close();
    });
    EXPECT_EQ(dialog().windowTitle(), "O programie...");
    EXPECT_EQ(dialogView().size(), QSize(295, 182));
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog().findChildren<QLabel*>().isEmpty());

    const QList<QPushButton*> buttons = dialog().findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_EQ(buttons[0]->geometry(), QRect(100, 147, 75, 25));
    EXPECT_TRUE(buttons[0]->isDefault());

    // Pixel for pixel the form's picture, but where the button stands.
    const TBitmap& picture = aboutBox->ClientPicture();
    ASSERT_EQ(shown.size(), QSize(picture.Width(), picture.Height()));
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            const TColor want = picture.Pixel(x, y);
            differing += !buttons[0]->geometry().contains(x, y) && c != QColor(want.r, want.g, want.b);
        }
    EXPECT_EQ(differing, 0);
}

// The labels are in the picture: screen readers get each as a text where it
// stands, the link as a link, and then the native OK button.
TEST_F(AboutBoxTest, ScreenReadersGetTheLabelsAsTextsAndTheLinkAsALink)
{
    QStringList names;
    std::vector<QAccessible::Role> roles;
    QRect linkPlace;
    QRect linkShown;
    showWhile([&] {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&dialogView());
        for (int i = 0; client && i < client->childCount(); ++i) {
            names << client->child(i)->text(QAccessible::Name);
            roles.push_back(client->child(i)->role());
        }
        const TRect link = aboutBox->MakerLink().ClientRectOnForm();
        linkPlace = QRect(dialogView().mapToGlobal(QPoint(link.left, link.top)), QSize(link.width, link.height));
        linkShown = client ? client->child(2)->rect() : QRect();
        dialog().close();
    });
    EXPECT_EQ(names, QStringList({"DreloO", "wersja 1.0", QString::fromStdString(CopyrightText()),
                                  QStringLiteral("Program i kod do ogólnego  wykorzystania"), "OK"}));
    EXPECT_EQ(roles, (std::vector<QAccessible::Role>{QAccessible::StaticText, QAccessible::StaticText,
                                                     QAccessible::Link, QAccessible::StaticText,
                                                     QAccessible::Button}));
    EXPECT_EQ(linkShown, linkPlace);
}

// Pressing the link, as a screen reader does, opens it as a click does, and
// only the link can be pressed.
TEST_F(AboutBoxTest, PressingTheLinkOpensTheMakersPage)
{
    std::vector<std::string> opened;
    const Shell::TOpenHandler desktop =
        Shell::SetOpenHandler([&](TForm*, const std::string& address) { opened.push_back(address); });
    QStringList actions;
    bool textPressable = true;
    showWhile([&] {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(&dialogView());
        if (QAccessibleActionInterface* link = client->child(2)->actionInterface()) {
            actions = link->actionNames();
            link->doAction(QAccessibleActionInterface::pressAction());
        }
        textPressable = client->child(3)->actionInterface() != nullptr;
        dialog().close();
    });
    Shell::SetOpenHandler(desktop);
    EXPECT_EQ(actions, QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_EQ(opened, std::vector<std::string>{std::string(VersionInfo::MakerAddress)});
    EXPECT_FALSE(textPressable);
}

TEST_F(AboutBoxTest, TheLinkAloneShowsThePointingHand)
{
    Qt::CursorShape overLink = Qt::BlankCursor, beside = Qt::BlankCursor;
    showWhile([&] {
        QTest::mouseMove(&dialogView(), inside(aboutBox->MakerLink()));
        overLink = dialogView().cursor().shape();
        QTest::mouseMove(&dialogView(), inside(aboutBox->FreeUseNote()));
        beside = dialogView().cursor().shape();
        dialog().close();
    });
    EXPECT_EQ(overLink, Qt::PointingHandCursor);
    EXPECT_EQ(beside, Qt::ArrowCursor);
}

TEST_F(AboutBoxTest, TheLinkOpensTheMakersPageAndTheDialogStaysOpen)
{
    std::vector<std::string> opened;
    TForm* owner = nullptr;
    const Shell::TOpenHandler desktop = Shell::SetOpenHandler([&](TForm* o, const std::string& address) {
        owner = o;
        opened.push_back(address);
    });
    bool openAfterClick = false;
    std::size_t afterPressBeside = 0;
    showWhile([&] {
        const QPoint link = inside(aboutBox->MakerLink());
        QTest::mousePress(&dialogView(), Qt::LeftButton, {}, link);
        QTest::mouseRelease(&dialogView(), Qt::LeftButton, {}, link);
        openAfterClick = dialog().isVisible();
        // The link's release ended its hold: a press beside it and a release
        // on it are no click.
        QTest::mousePress(&dialogView(), Qt::LeftButton, {}, inside(aboutBox->FreeUseNote()));
        QTest::mouseRelease(&dialogView(), Qt::LeftButton, {}, link);
        afterPressBeside = opened.size();
        dialog().close();
    });
    Shell::SetOpenHandler(desktop);
    EXPECT_EQ(opened, std::vector<std::string>{std::string(VersionInfo::MakerAddress)});
    EXPECT_EQ(afterPressBeside, 1u);
    EXPECT_EQ(owner, aboutBox);
    EXPECT_TRUE(openAfterClick);
}

TEST_F(AboutBoxTest, OpensCentredFirstAndWhereItWasLeftAfterwards)
{
    QPoint first;
    showWhile([&] {
        first = dialog().pos();
        dialog().move(37, 41);
        dialog().close();
    });
    EXPECT_EQ(first, centredOnScreen(dialog().size()));
    QPoint second;
    showWhile([&] {
        second = dialog().pos();
        QTest::keyClick(&dialog(), Qt::Key_Enter);
    });
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(second, QPoint(37, 41));
}

TEST_F(AboutBoxTest, TheClockKeepsCountingWhileTheDialogIsShown)
{
    // A short period so that the real timer ticks within the test.
    mainWindow->Clock().SetInterval(20);
    mainWindow->Board()->OnMouseDown(TMouseButton::mbMiddle, 5, -20);  // starts the clock
    ASSERT_TRUE(mainWindow->Clock().Enabled());
    bool counted = false;
    showWhile(
        [&] {
            counted = QTest::qWaitFor([this] { return mainWindow->Game()->Seconds() >= 3; }, 5000);
            dialog().close();
        },
        true);
    EXPECT_TRUE(counted);
    mainWindow->Clock().SetEnabled(false);
}
