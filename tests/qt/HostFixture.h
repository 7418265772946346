#pragma once

#include "board/BoardText.h"
#include "platform/Application.h"
#include "qt/ClientView.h"
#include "qt/FormWindow.h"
#include "qt/QtHost.h"
#include "reading/SheetReader.h"
#include "resources/Sprites.h"
#include "window/AboutBox.h"
#include "window/MainWindow.h"
#include "window/Program.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The one Qt host of the test run, made by main before the tests.
QtHost& testHost();

// The game started as the program starts it, on the offscreen platform.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>(&testHost());
        const TProgramWindows windows = CreateProgramWindows(*app);
        mainWindow = windows.main;
        aboutBox = windows.about;
        mainWindow->Show();
    }
    void TearDown() override { app.reset(); }

    FormWindow& window() const { return *dynamic_cast<FormWindow*>(mainWindow->Handle()); }
    ClientView& view() const { return *window().clientView(); }

    // What the window shows, one pixel per game pixel.
    QImage shown() const
    {
        QImage image = view().grab().toImage().convertToFormat(QImage::Format_RGB888);
        const qreal ratio = image.devicePixelRatio();
        return image.scaled(qRound(image.width() / ratio), qRound(image.height() / ratio));
    }

    std::optional<TFace> ShownFace() const
    {
        return SheetReader::FaceShown(mainWindow->Panel().Face().Picture(), 0, 0);
    }

    // The centre of a cell in the main window's client pixels.
    QPoint cellCentre(int col, int row) const
    {
        const TRect cell = mainWindow->CellPlace({col, row});
        return QPoint(cell.left + cell.width / 2, cell.top + cell.height / 2);
    }

    // A click on a cell given to the form, past Qt.
    void clickCell(TMouseButton button, int col, int row) const
    {
        const QPoint at = cellCentre(col, row);
        mainWindow->MouseDown(button, at.x(), at.y());
        mainWindow->MouseUp(button, at.x(), at.y());
    }

    std::unique_ptr<TApplication> app;
    TMainWindow* mainWindow = nullptr;
    TAboutBox* aboutBox = nullptr;
};

// The same with the main window active, as a player's is: the keys go to it.
class ActiveHostTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
};
