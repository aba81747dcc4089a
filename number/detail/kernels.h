#pragma once

// Which trial-division kernel Factorize runs. The best one the processor supports is chosen at
// the first call; tests and the whole-range check choose each in turn.

#include <cstdint>
#include <string_view>
#include <vector>

namespace NumberDetail {

enum class TrialKernel
{
    Portable, // one prime at a time, any processor
    Sse2,     // four lanes, any x86-64
    Sse41,    // four lanes with a 32-bit vector product
    Avx2,     // eight lanes
};

std::string_view KernelName(TrialKernel Kernel);

// The kernels this processor runs, Portable first and the best last.
std::vector<TrialKernel> SupportedKernels();

// Factorize runs Kernel from now on. Precondition: Kernel is supported. Not thread-safe against
// concurrent calls of Factorize.
void UseKernel(TrialKernel Kernel);

TrialKernel KernelInUse();

} // namespace NumberDetail
