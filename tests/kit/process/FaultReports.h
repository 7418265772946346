#pragma once

#include <string>

// The first of the reports a program writes when something went wrong
// inside it (the sanitizers', and Wine's for an exception nobody caught)
// that its output holds, or empty.
std::string FirstFaultReport(const std::string& output);
