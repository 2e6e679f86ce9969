#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

// The columns of a certificate CSV file, shared by the template and the reader.
namespace vexo::certificateCsvFields {

inline constexpr std::array<std::string_view, 5> required { "type", "recipient", "issuer", "description",
    "date" };
inline constexpr std::array<std::string_view, 5> optional { "tags", "duration", "event", "location",
    "certificate_id" };
// Written by the export after the certificate fields; a re-imported export reads them as
// nothing, without naming them as unknown.
inline constexpr std::array<std::string_view, 7> exportOnly { "name", "certificate_hash", "created", "owner",
    "creator", "reputation_points", "registered" };

// The template's data row, a certificate no one means to create.
inline const std::vector<std::string> sampleRow { "degree", "John Doe", "University of ABC",
    "Bachelor of Science in Computer Science", "2025-06-30", "academic,computer science,2025", "4 years",
    "Graduation Ceremony", "Main Campus", "CS-2025-001" };
inline const std::vector<std::string> templateHeaders { "type", "recipient", "issuer", "description", "date",
    "tags", "duration", "event", "location", "certificate_id" };

template <std::size_t N> bool isOneOf(const std::array<std::string_view, N> &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace vexo::certificateCsvFields
