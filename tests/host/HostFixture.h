#pragma once

#include "platform/Application.h"
#include "qt/ClientView.h"
#include "qt/FormWindow.h"
#include "qt/QtHost.h"
#include "window/AboutBox.h"
#include "window/MainForm.h"

#include <QImage>
#include <gtest/gtest.h>

#include <memory>

// The one Qt host of the test run, made by main before the tests.
QtHost& testHost();

// The game started as the program starts it, on the offscreen platform.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<TApplication>(&testHost());
        app->SetTitle("DreloT");
        app->CreateForm(Form1);
        app->CreateForm(AboutBox);
        Form1->Show();
    }
    void TearDown() override { app.reset(); }

    FormWindow& window() const { return *dynamic_cast<FormWindow*>(Form1->Handle()); }
    ClientView& view() const { return *window().clientView(); }

    // What the window shows, one pixel per game pixel.
    QImage shown() const
    {
        QImage image = view().grab().toImage().convertToFormat(QImage::Format_RGB888);
        const qreal ratio = image.devicePixelRatio();
        return image.scaled(qRound(image.width() / ratio), qRound(image.height() / ratio));
    }

    // The face sheet's x of the face shown, or -1.
    static int ShownFace()
    {
        const TBitmap shown = Form1->Image4->Picture().Copy(TRect{0, 0, 17, 17});
        for (int face : {0, 17, 34})
            if (shown == Form1->Buzka->Picture().Copy(TRect{face, 0, 17, 17}))
                return face;
        return -1;
    }

    std::unique_ptr<TApplication> app;
};
