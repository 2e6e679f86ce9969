/*
 * Applies the requested changes to the certificate design and then prints the whole design, so
 * running it with no options just shows the current state. Two lists pair the design's part names
 * with their command-line options, and the same lists drive declaring the options, applying them
 * and printing the result. Everything that can be checked from the command line alone is checked
 * first; then come removals, new pictures, texts and the accent colour, in that order.
 */
#include "commands.h"

#include "certificate_design_settings.h"
#include "preference_store.h"
#include "utils/errors.h"

#include <QDir>

namespace vexo::cli {

namespace {

// The option that sets a part of the design.
struct PartOption {
    // The key the design settings know the part by. It can differ from the option's spelling:
    // signatory1Name is set with --signatory1-name.
    QString part;
    QCommandLineOption option;
};

} // namespace

int runDesignCommand(const CliContext &, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the institution's certificate design that every page is drawn with (in the window,\n"
        "on paper and by 'vexocert pdf'), after changing what is given. Pictures (PNG, JPEG or SVG,\n"
        "at most 8 MB) are copied into the application's data folder; an empty text removes a text."));
    // The order here is also the order in which the texts are printed. An entry added to this list
    // is parsed, applied and shown without further code, provided the design settings know its
    // part name.
    const QList<PartOption> texts {
        { QStringLiteral("institution"),
            QCommandLineOption(QStringLiteral("institution"),
                QStringLiteral("The institution's name as printed."), QStringLiteral("TEXT")) },
        { QStringLiteral("signatory1Name"),
            QCommandLineOption(QStringLiteral("signatory1-name"),
                QStringLiteral("The name under the first signature."), QStringLiteral("TEXT")) },
        { QStringLiteral("signatory1Title"),
            QCommandLineOption(QStringLiteral("signatory1-title"),
                QStringLiteral("The title under the first signatory's name."), QStringLiteral("TEXT")) },
        { QStringLiteral("signatory2Name"),
            QCommandLineOption(QStringLiteral("signatory2-name"),
                QStringLiteral("The name under the second signature."), QStringLiteral("TEXT")) },
        { QStringLiteral("signatory2Title"),
            QCommandLineOption(QStringLiteral("signatory2-title"),
                QStringLiteral("The title under the second signatory's name."), QStringLiteral("TEXT")) },
    };
    // Part and option names are the same for pictures, so the words --remove accepts are also the
    // ones printed at the end.
    const QList<PartOption> pictures {
        { QStringLiteral("logo"),
            QCommandLineOption(QStringLiteral("logo"),
                QStringLiteral("The logo, at the start of the heading."), QStringLiteral("FILE")) },
        { QStringLiteral("signature1"),
            QCommandLineOption(QStringLiteral("signature1"), QStringLiteral("The first signature."),
                QStringLiteral("FILE")) },
        { QStringLiteral("signature2"),
            QCommandLineOption(QStringLiteral("signature2"), QStringLiteral("The second signature."),
                QStringLiteral("FILE")) },
        { QStringLiteral("seal"),
            QCommandLineOption(QStringLiteral("seal"), QStringLiteral("The seal, between the signatures."),
                QStringLiteral("FILE")) },
    };
    const QCommandLineOption accent(QStringLiteral("accent"),
        QStringLiteral("The colour of the border and the heading, as #rrggbb; \"\" for the\n"
                       "usual blue."),
        QStringLiteral("COLOUR"));
    const QCommandLineOption remove(QStringLiteral("remove"),
        QStringLiteral("Remove a picture: logo, signature1, signature2 or seal (may repeat)."),
        QStringLiteral("PICTURE"));
    for (const PartOption &text : texts)
        parser.addOption(text.option);
    for (const PartOption &picture : pictures)
        parser.addOption(picture.option);
    parser.addOptions({ accent, remove });
    if (!parseCommandLine(parser, arguments))
        return 0;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("design takes no arguments");
    // All names are checked before the first removal, so "--remove logo --remove stamp" fails with
    // the logo still in place.
    for (const QString &part : parser.values(remove)) {
        if (!CertificateDesignSettings::pictureParts.contains(part))
            throw UsageError(QStringLiteral("--remove takes logo, signature1, signature2 or seal, not %1")
                                 .arg(part)
                                 .toStdString());
    }

    PreferenceStore prefs;
    // design is built on prefs, so prefs is declared first and therefore destroyed last.
    CertificateDesignSettings design(prefs, CertificateDesignSettings::defaultFolder());
    // Removing comes before setting, so giving both --remove logo and --logo new.png ends with the
    // new logo, whatever their order on the command line.
    for (const QString &part : parser.values(remove))
        design.removePicture(part);
    // Pictures first: a file that is no picture stops the command before any text changes.
    for (const PartOption &picture : pictures) {
        if (parser.isSet(picture.option))
            design.setPicture(picture.part, parser.value(picture.option));
    }
    // Tests isSet() rather than the value, because an empty value is a request of its own:
    // --institution "" has to reach setText() to remove the name, while leaving the option out
    // keeps it.
    for (const PartOption &text : texts) {
        if (parser.isSet(text.option))
            design.setText(text.part, parser.value(text.option));
    }
    // Likewise passes an empty value on, which is how the usual colour is asked for.
    if (parser.isSet(accent))
        design.setAccentColor(parser.value(accent));

    // Read after all the changes, so the output shows the design as it now stands and not what was
    // typed.
    const QVariantMap shownTexts = design.texts();
    for (const PartOption &text : texts)
        printLine(text.option.names().first() + QStringLiteral(": ")
            + printableText(shownTexts.value(text.part).toString()));
    printLine(QStringLiteral("accent: ") + design.accent());
    for (const PartOption &picture : pictures) {
        const QString path = design.picturePath(picture.part);
        printLine(picture.part + QStringLiteral(": ") + QDir::toNativeSeparators(path));
    }
    return 0;
}

} // namespace vexo::cli
