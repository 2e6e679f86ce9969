/*
 * Reads one input line without its CRLF ending; end of input gives an empty string.
 */
#include "secret_input.h"

#include <iostream>
#include <string>

namespace vexo::cli {

QString secretLineFromStdin()
{
    std::string line;
    std::getline(std::cin, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace vexo::cli
