#pragma once

// For gtest binaries that drive Qt objects: one QCoreApplication for the whole run, waits that
// keep the event loop turning, and a capture of the console trace lines. Binaries that draw text
// (documents, printers) define VEXO_TEST_GUI_APPLICATION for a QGuiApplication instead.

#include <QCoreApplication>
#ifdef VEXO_TEST_GUI_APPLICATION
#include <QGuiApplication>
#endif
#include <QFuture>
#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace vexo::testing {

class QtEventLoopEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "vexo-tests";
        static char *argv[] = { name, nullptr };
        if (QCoreApplication::instance())
            return;
#ifdef VEXO_TEST_GUI_APPLICATION
        m_app = std::make_unique<QGuiApplication>(argc, argv);
#else
        m_app = std::make_unique<QCoreApplication>(argc, argv);
#endif
    }
    void TearDown() override
    {
        m_app.reset();
    }

private:
    std::unique_ptr<QCoreApplication> m_app;
};

inline const auto *const qtEventLoopEnvironment
    = ::testing::AddGlobalTestEnvironment(new QtEventLoopEnvironment);

// Turns the event loop until the condition holds; false after the time limit.
inline bool processEventsUntil(const std::function<bool()> &condition, int timeoutMs = 20000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

template <typename T> bool waitForFuture(const QFuture<T> &future, int timeoutMs = 20000)
{
    return processEventsUntil([&future] { return future.isFinished(); }, timeoutMs);
}

// The trace lines of the vexo.* categories written while an instance lives, one entry per line.
class LogCapture {
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(&LogCapture::handle))
    {
        current() = this;
        QLoggingCategory::setFilterRules(
            QStringLiteral("vexo.*.debug=true")); // trace lines are debug messages
    }
    ~LogCapture()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }
    bool contains(const QString &line) const { return m_lines.contains(line); }
    qsizetype countStartingWith(const QString &prefix) const
    {
        return std::count_if(
            m_lines.begin(), m_lines.end(), [&](const QString &l) { return l.startsWith(prefix); });
    }

private:
    static LogCapture *&current()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (current() && context.category && QByteArray(context.category).startsWith("vexo."))
            current()->m_lines.append(message);
    }

    QtMessageHandler m_previous;
    QStringList m_lines;
};

} // namespace vexo::testing
