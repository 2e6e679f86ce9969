#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace vexo::bench {

// The console report, plus each run's adjusted real time and counters kept by benchmark name so
// that the ratios between runs can be printed at the end.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
            for (const auto &[counter, value] : run.counters)
                m_counters[run.benchmark_name() + '#' + counter] = value.value;
        }
    }

    // In the benchmark's own unit; 0 when it did not run.
    double time(const std::string &name) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0 : found->second;
    }

    // That counter of the run; 0 when it did not run.
    double counter(const std::string &name, const std::string &counter) const
    {
        const auto found = m_counters.find(name + '#' + counter);
        return found == m_counters.end() ? 0 : found->second;
    }

private:
    std::map<std::string, double> m_times;
    std::map<std::string, double> m_counters;
};

} // namespace vexo::bench
