#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("VexoCertifier"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("VexoCertifier"));
    qSetMessagePattern(QStringLiteral("%{message}"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption documentsOption(
        QStringLiteral("documents"), QStringLiteral("Keep the store in DIR/pcontent instead of the documents directory."),
        QStringLiteral("DIR"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    parser.addOption(documentsOption);
    parser.process(app);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/VexoCertifier/qml/Main.qml")));
    return app.exec();
}
