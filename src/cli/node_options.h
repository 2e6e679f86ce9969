#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace vexo {
class ElectrumService;
}

namespace vexo::cli {

// --host and --port, which point a lookup at another node than the one in the settings.
class NodeOptions {
public:
    NodeOptions();
    void addTo(QCommandLineParser &parser) const;
    // Points `service` at the node of the settings (the default node when none is stored), with
    // what --host and --port override.
    void configure(ElectrumService &service, const QCommandLineParser &parser) const;

private:
    QCommandLineOption m_host;
    QCommandLineOption m_port;
};

} // namespace vexo::cli
