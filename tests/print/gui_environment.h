#pragma once

// Drawing text needs the font database of a GUI application: one for the whole test program.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace vexo::testing {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "vexo_print_test";
        static char *argv[] = { name, nullptr };
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace vexo::testing
