// Outside text among text of ours: whatever direction controls it holds stay inside it.

#include "utils/bidi_isolation.h"

#include <gtest/gtest.h>

using namespace vexo;

namespace {

// Unicode direction controls. FSI, LRI and RLI open an isolate, the first taking its direction
// from the text inside, the others fixed as left-to-right and right-to-left. PDI closes the latest
// open isolate, and RLO forces right-to-left order.
const QString fsi(QChar(0x2068));
const QString lri(QChar(0x2066));
const QString rli(QChar(0x2067));
const QString pdi(QChar(0x2069));
const QString rlo(QChar(0x202E));

// Writes characters outside ASCII as their code, for example <U+2068>, because the controls are
// invisible and would reorder the failure message itself.
std::string shown(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x80 ? QString(c)
                                  : QStringLiteral("<U+%1>").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
    return out.toStdString();
}

} // namespace

TEST(BidiIsolation, AFieldCannotEndItsIsolateOrLeaveOneOpen)
{
    // An override needs no closing mark of its own, as the PDI that ends the surrounding isolate
    // ends it too. An isolate opened inside does: "a", RLI, "b" gets one PDI for the RLI and one
    // for the outer FSI. A line end closes all isolates, so both PDIs stand before it and the next
    // line begins with a new FSI.
    const struct {
        const char *what;
        QString text;
        QString expected;
    } cases[] = {
        { "plain", QStringLiteral("Jane"), fsi + QStringLiteral("Jane") + pdi },
        { "an override left open ends with the isolate", QStringLiteral("a") + rlo + QStringLiteral("b"),
            fsi + QStringLiteral("a") + rlo + QStringLiteral("b") + pdi },
        { "a closing isolate of its own would end ours early: left out",
            QStringLiteral("a") + pdi + rlo + QStringLiteral("b"),
            fsi + QStringLiteral("a") + rlo + QStringLiteral("b") + pdi },
        { "an isolate it opens is closed", QStringLiteral("a") + rli + QStringLiteral("b"),
            fsi + QStringLiteral("a") + rli + QStringLiteral("b") + pdi + pdi },
        { "its own balanced isolates stay", QStringLiteral("a") + rli + QStringLiteral("b") + pdi,
            fsi + QStringLiteral("a") + rli + QStringLiteral("b") + pdi + pdi },
        { "each line on its own, a line end ending every isolate",
            QStringLiteral("one") + rli + QStringLiteral("\ntwo") + rlo,
            fsi + QStringLiteral("one") + rli + pdi + pdi + QStringLiteral("\n") + fsi + QStringLiteral("two")
                + rlo + pdi },
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(isolated(c.text)), shown(c.expected)) << c.what;
}

TEST(BidiIsolation, AValueInALineIsIsolatedWhereItCouldBeReordered)
{
    const QString english = QStringLiteral("The data gives the recorded hash %1");
    const QString arabic = QStringLiteral("تعطي البيانات البصمة المسجلة %1");
    const QString hash = QStringLiteral("1dd8a6bc571d8793");
    // The hash begins with a digit, which has no strong direction and can be moved by Arabic text
    // around it. The English sentence leaves it bare, as neither side holds right-to-left letters
    // or controls. A stray PDI is dropped from the value, yet the value is still isolated.
    const struct {
        const char *what;
        QString sentence;
        QString value;
        QString expected;
    } cases[] = {
        { "an English sentence keeps it as it is", english, hash, hash },
        { "a right-to-left sentence", arabic, hash, lri + hash + pdi },
        { "a control in the value", english, QStringLiteral("ab") + rlo + QStringLiteral("c"),
            lri + QStringLiteral("ab") + rlo + QStringLiteral("c") + pdi },
        { "right-to-left letters in the value", english, QStringLiteral("ليلى-7"),
            lri + QStringLiteral("ليلى-7") + pdi },
        { "a stray closing isolate in the value", english, QStringLiteral("a") + pdi,
            lri + QStringLiteral("a") + pdi },
    };
    for (const auto &c : cases)
        EXPECT_EQ(shown(leftToRightIn(c.sentence, c.value)), shown(c.expected)) << c.what;

    // Outside text the same way, in an isolate of its own direction.
    EXPECT_EQ(shown(isolatedIn(english, QStringLiteral("Jane Doe"))), "Jane Doe");
    // The wrapper here is FSI where leftToRightIn uses LRI: a name may be in any script, so its
    // own letters decide the direction.
    EXPECT_EQ(shown(isolatedIn(english, QStringLiteral("Jane") + rlo)),
        shown(fsi + QStringLiteral("Jane") + rlo + pdi));
    EXPECT_EQ(
        shown(isolatedIn(arabic, QStringLiteral("Jane Doe"))), shown(fsi + QStringLiteral("Jane Doe") + pdi));
}
