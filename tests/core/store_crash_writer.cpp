// Creates contents in a loop until it is killed, printing each id once its creation has
// returned; every third round also rewrites the previous content. With --import, loads the
// store and imports one archive into it. Used by the crash tests.
//   store_crash_writer DOCUMENTS_DIR SOURCE_FILE
//   store_crash_writer --import DOCUMENTS_DIR ARCHIVE

#include "services/content_service.h"
#include "standards/z5_certificate_standard.h"

#include <QLoggingCategory>

#include <cstdio>

using namespace vexo;

int main(int argc, char *argv[])
{
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    if (argc == 4 && qstrcmp(argv[1], "--import") == 0) {
        ContentService store(QString::fromLocal8Bit(argv[2]));
        store.initialize();
        store.importContent(QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_crash_writer DOCUMENTS_DIR SOURCE_FILE\n"
                             "       store_crash_writer --import DOCUMENTS_DIR ARCHIVE\n");
        return 2;
    }
    ContentService store(QString::fromLocal8Bit(argv[1]));
    const QString source = QString::fromLocal8Bit(argv[2]);
    Json data = Json::parse(R"({"type":"degree","recipient":"Jane Doe","issuer":"Example University",)"
                            R"("description":"Bachelor of Science in Physics","date":"2024-06-15"})");
    PortableContent previous;
    for (int round = 0;; ++round) {
        data["certificate_id"] = std::to_string(round);
        const QStringList files = round % 2 == 0 ? QStringList{source} : QStringList{};
        const PortableContent content =
            store.createContent(QStringLiteral("Round %1").arg(round), {}, files, Z5CertificateStandard::standardName, data);
        // One write of a whole line, so a kill never leaves half an id on the pipe.
        const std::string line = content.id().toStdString() + '\n';
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);

        if (round % 3 == 2) {
            PortableContent::Fields fields = previous.fields();
            fields.standardData["tags"] = "rewritten, round " + std::to_string(round);
            store.updateContent(PortableContent(std::move(fields)));
        }
        previous = content;
    }
}
