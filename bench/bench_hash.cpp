// The certificate hash pipeline (validate, canonical JSON, SHA-256) against SHA-256 alone over
// the same canonical bytes, measured in the same run; prints the ratio (target: at most 10).
#include "standards/z5_certificate_standard.h"
#include "utils/sha256.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using vexo::Json;
using vexo::Z5CertificateStandard;

namespace {

const Json &typicalCertificate()
{
    static const Json data = Json::parse(R"({"name":"Jane Doe Diploma","description":"Bachelor of Science in Physics",)"
                                         R"("type":" Degree","recipient":"Jane Doe ","issuer":"Example University",)"
                                         R"("date":"06/15/2024","duration":"4 years","event":"Spring Graduation",)"
                                         R"("location":"Main Hall","certificate_id":" CERT-0042 ",)"
                                         R"("tags":"physics, , 2024"})");
    return data;
}

void certificatePipeline(benchmark::State &state)
{
    const Z5CertificateStandard standard;
    for (auto _ : state) {
        const Json validated = standard.validateData(typicalCertificate());
        benchmark::DoNotOptimize(standard.computeHash(validated));
    }
}
BENCHMARK(certificatePipeline);

void sha256OfCanonicalBytes(benchmark::State &state)
{
    const std::string canonical =
        Z5CertificateStandard::canonicalJson(Z5CertificateStandard().validateData(typicalCertificate()));
    const QByteArrayView bytes(canonical.data(), static_cast<qsizetype>(canonical.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(vexo::Sha256::hex(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(sha256OfCanonicalBytes);

// Keeps each benchmark's CPU time per iteration (the median over repetitions) for the ratio
// printed at the end. CPU time, because wall time on a shared machine mostly measures the others.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_cpuNanos[run.run_name.function_name].push_back(
                    run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> medianNanos(const std::string &name)
    {
        auto found = m_cpuNanos.find(name);
        if (found == m_cpuNanos.end())
            return std::nullopt;
        std::vector<double> &times = found->second;
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    }

private:
    std::map<std::string, std::vector<double>> m_cpuNanos;
};

} // namespace

int main(int argc, char **argv)
{
    // The trace is off in production batch use; formatting it would dominate the figure.
    QLoggingCategory::setFilterRules(QStringLiteral("vexo.*=false"));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::optional<double> pipeline = reporter.medianNanos("certificatePipeline");
    const std::optional<double> sha = reporter.medianNanos("sha256OfCanonicalBytes");
    if (pipeline && sha) {
        std::printf("\nCPU time per certificate: pipeline %.0f ns, bare SHA-256 %.0f ns; ratio %.2f (target <= 10); "
                    "%.0f certificates/s\n",
                    *pipeline, *sha, *pipeline / *sha, 1e9 / *pipeline);
    }
    benchmark::Shutdown();
    return 0;
}
