/*
 * Sends each factorisation through an atomic function pointer to one of several builds of the same
 * template, each compiled for its own instruction set. UseKernel sets the pointer and records
 * which kernel it stands for. The pointer starts at a function that makes the choice itself, so
 * Factorize works even before this file's start-up initialiser has run.
 */
#include "number.h"

#include "factorcore.h"
#include "kernels.h"
#include "triallanes.h"

#include <atomic>
#include <cassert>

namespace NumberDetail {
namespace {

using FactorizeFunction = int (*)(std::uint32_t, TFactorTable&);

// flatten inlines the template's calls into this function, so that in the variants below the lane
// code is compiled for the target named there.
[[gnu::flatten]] int FactorizePortable(std::uint32_t N, TFactorTable& Table)
{
    return FactorizeWith<PortableLanes>(N, Table);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("sse2"), gnu::flatten]] int FactorizeSse2(std::uint32_t N, TFactorTable& Table)
{
    return FactorizeWith<VectorLanes<SseSigns>>(N, Table);
}

// Same four lanes as FactorizeSse2; only the instructions open to the compiler differ.
[[gnu::target("sse4.1"), gnu::flatten]] int FactorizeSse41(std::uint32_t N, TFactorTable& Table)
{
    return FactorizeWith<VectorLanes<SseSigns>>(N, Table);
}

[[gnu::target("avx2"), gnu::flatten]] int FactorizeAvx2(std::uint32_t N, TFactorTable& Table)
{
    return FactorizeWith<VectorLanes<Avx2Signs>>(N, Table);
}

bool Supports(TrialKernel Kernel)
{
    // Needed because a static initialiser may get here before the runtime has gathered the
    // processor data.
    __builtin_cpu_init();
    switch (Kernel) {
    case TrialKernel::Portable:
        return true;
    case TrialKernel::Sse2:
        return __builtin_cpu_supports("sse2");
    case TrialKernel::Sse41:
        return __builtin_cpu_supports("sse4.1");
    case TrialKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
}
#else
bool Supports(TrialKernel Kernel)
{
    return Kernel == TrialKernel::Portable;
}
#endif

// Never returns ChooseAndFactorize, so once UseKernel has run, the choice is not made again by a
// call.
FactorizeFunction FunctionOf(TrialKernel Kernel)
{
    switch (Kernel) {
#if defined(__x86_64__) || defined(__i386__)
    case TrialKernel::Sse2:
        return FactorizeSse2;
    case TrialKernel::Sse41:
        return FactorizeSse41;
    case TrialKernel::Avx2:
        return FactorizeAvx2;
#endif
    default:
        return FactorizePortable;
    }
}

// Ordered from slowest to fastest: BestKernel keeps the last supported entry.
constexpr TrialKernel AllKernels[] = {TrialKernel::Portable, TrialKernel::Sse2, TrialKernel::Sse41,
                                      TrialKernel::Avx2};

TrialKernel BestKernel()
{
    TrialKernel Best = TrialKernel::Portable;
    for (TrialKernel K : AllKernels) {
        if (Supports(K))
            Best = K;
    }
    return Best;
}

// Declared ahead because Chosen starts with its address, while its body reads Chosen.
int ChooseAndFactorize(std::uint32_t N, TFactorTable& Table);

// Until the choice at start-up below, a call (from another static initialiser) chooses first.
std::atomic<FactorizeFunction> Chosen{ChooseAndFactorize};
// Meaningful only once Chosen has left ChooseAndFactorize, which KernelInUse checks first.
std::atomic<TrialKernel> ChosenKernel{TrialKernel::Portable};

// UseKernel must come before the load, or this would call itself without end. Threads that race
// here store the same values.
int ChooseAndFactorize(std::uint32_t N, TFactorTable& Table)
{
    UseKernel(BestKernel());
    return Chosen.load(std::memory_order_relaxed)(N, Table);
}

// Chosen at start-up, so that the first Ok command does not pay for the processor query and the
// first write to this page.
[[maybe_unused]] const bool ChosenAtStart = (UseKernel(BestKernel()), true);

} // namespace

std::string_view KernelName(TrialKernel Kernel)
{
    switch (Kernel) {
    case TrialKernel::Portable:
        return "portable";
    case TrialKernel::Sse2:
        return "sse2";
    case TrialKernel::Sse41:
        return "sse4.1";
    case TrialKernel::Avx2:
        return "avx2";
    }
    return "?";
}

std::vector<TrialKernel> SupportedKernels()
{
    std::vector<TrialKernel> Kernels;
    for (TrialKernel K : AllKernels) {
        if (Supports(K))
            Kernels.push_back(K);
    }
    return Kernels;
}

// Kernel must be one that Supports accepts: with asserts off nothing else stops a function with
// instructions the processor lacks.
void UseKernel(TrialKernel Kernel)
{
    assert(Supports(Kernel));
    ChosenKernel.store(Kernel, std::memory_order_relaxed);
    Chosen.store(FunctionOf(Kernel), std::memory_order_relaxed);
}

TrialKernel KernelInUse()
{
    if (Chosen.load(std::memory_order_relaxed) == ChooseAndFactorize)
        UseKernel(BestKernel());
    return ChosenKernel.load(std::memory_order_relaxed);
}

} // namespace NumberDetail

int Factorize(std::int32_t V, TFactorTable& Table)
{
    // Magnitude gives the kernels an unsigned value: -12 becomes 12, and -2147483648 becomes 2^31.
    return NumberDetail::Chosen.load(std::memory_order_relaxed)(Magnitude(V), Table);
}
