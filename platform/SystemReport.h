#pragma once
#include <functional>
#include <string>

// The three lines of the log's system report: operating system, processor and memory. The
// operating-system and memory lines come from each target's own file.

// "OS: " followed by the system's name and version.
std::string operatingSystemLine();

// "Processor: " followed by the CPU brand string (CPUID on x86, else what the system says).
std::string processorLine();

// "Ram: T MB Total, F MB Free" from the system's memory figures.
std::string memoryLine();

// The Windows line: the first entry of the table of Windows versions (major, minor, service
// pack, newest first) that isAtLeast(major, minor, servicePack) accepts, or the error line
// when it accepts none.
std::string windowsVersionLine(const std::function<bool(int major, int minor, int servicePack)>& isAtLeast);

// The memory line for a total and a free figure in bytes.
std::string memoryLineFromBytes(long long total, long long available);

// The processor's name as the system describes it, for processors without CPUID.
std::string processorNameFromSystem();

// The figures of /proc/meminfo as the memory line writes them, from its text; empty text
// when the total is missing (Linux).
std::string memoryLineFromMeminfo(const std::string& meminfoText);
