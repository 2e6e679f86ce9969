// The certificate hash pipeline (validate, canonical JSON, SHA-256) against bare EVP SHA-256
// over the same canonical bytes, measured in the same run; prints the ratio (target: at most 6).
#include "standards/z5_certificate_standard.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

using vexo::Json;
using vexo::Z5CertificateStandard;

namespace {

const Json &typicalCertificate()
{
    static const Json data
        = Json::parse(R"({"name":"Jane Doe Diploma","description":"Bachelor of Science in Physics",)"
                      R"("type":" Degree","recipient":"Jane Doe ","issuer":"Example University",)"
                      R"("date":"06/15/2024","duration":"4 years","event":"Spring Graduation",)"
                      R"("location":"Main Hall","certificate_id":" CERT-0042 ",)"
                      R"("tags":"physics, , 2024"})");
    return data;
}

// What `hash --jsonl` does with each parsed line.
void certificatePipeline(benchmark::State &state)
{
    const Z5CertificateStandard standard;
    std::string canonical;
    for (auto _ : state)
        benchmark::DoNotOptimize(standard.hashData(typicalCertificate(), canonical));
}
BENCHMARK(certificatePipeline);

// What the store and batch creation do: the validated object is kept, then hashed.
void validatedObjectPipeline(benchmark::State &state)
{
    const Z5CertificateStandard standard;
    for (auto _ : state) {
        const Json validated = standard.validateData(typicalCertificate());
        benchmark::DoNotOptimize(standard.computeHash(validated));
    }
}
BENCHMARK(validatedObjectPipeline);

void sha256OfCanonicalBytes(benchmark::State &state)
{
    const std::string canonical
        = Z5CertificateStandard::canonicalJson(Z5CertificateStandard().validateData(typicalCertificate()));
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr);
        EVP_DigestUpdate(ctx, canonical.data(), canonical.size());
        EVP_DigestFinal_ex(ctx, digest.data(), &length);
        benchmark::DoNotOptimize(digest);
    }
    EVP_MD_CTX_free(ctx);
    state.SetBytesProcessed(
        static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(canonical.size()));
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
    const std::optional<double> validated = reporter.medianNanos("validatedObjectPipeline");
    const std::optional<double> sha = reporter.medianNanos("sha256OfCanonicalBytes");
    if (validated && sha)
        std::printf(
            "\nvalidated object then hash: %.0f ns, ratio %.2f to bare EVP\n", *validated, *validated / *sha);
    if (pipeline && sha) {
        std::printf(
            "CPU time per certificate: pipeline %.0f ns, bare EVP SHA-256 %.0f ns; ratio %.2f (target <= 6); "
            "%.0f certificates/s\n",
            *pipeline, *sha, *pipeline / *sha, 1e9 / *pipeline);
    }
    benchmark::Shutdown();
    return 0;
}
