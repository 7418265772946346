/*
 * Searches a program's output for known crash and sanitizer phrases and returns the first one in
 * the list's order, wherever it stands in the output.
 */
#include "FaultReports.h"

std::string FirstFaultReport(const std::string& output)
{
    static constexpr const char* Reports[] = {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                                              "runtime error:", "Unhandled exception", "Unhandled page fault",
                                              "wine: Unhandled", "starting debugger", "Backtrace:"};
    for (const char* report : Reports)
        if (output.find(report) != std::string::npos)
            return report;
    return {};
}
