#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// The peak resident memory of the process so far (VmHWM), in KiB; -1 where it cannot be read.
inline double TepeBellekKb() {
    std::FILE* durum = std::fopen("/proc/self/status", "r");
    if (durum == nullptr) {
        return -1;
    }
    char satir[256];
    double kb = -1;
    while (std::fgets(satir, sizeof satir, durum) != nullptr) {
        if (std::string(satir).rfind("VmHWM:", 0) == 0) {
            kb = std::strtod(satir + 6, nullptr);
        }
    }
    std::fclose(durum);
    return kb;
}

// Sets the peak back to the current resident size, so each measurement reports its own peak.
inline void TepeBellegiSifirla() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}
