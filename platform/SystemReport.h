#pragma once
#include <string>

// The three lines of the log's system report: operating system, processor and memory.

// "OS: Linux " followed by the kernel release.
std::string operatingSystemLine();

// "Processor: " followed by the CPU brand string (CPUID on x86, else /proc/cpuinfo).
std::string processorLine();

// "Ram: T MB Total, F MB Free" from the kernel's memory figures.
std::string memoryLine();

// The figures of /proc/meminfo as the memory line writes them, from its text; empty text
// when the total is missing.
std::string memoryLineFromMeminfo(const std::string& meminfoText);
