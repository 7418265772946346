#pragma once

#include "platform/Application.h"
#include "qt/ClientView.h"
#include "qt/FormWindow.h"
#include "qt/QtHost.h"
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

    std::unique_ptr<TApplication> app;
};
