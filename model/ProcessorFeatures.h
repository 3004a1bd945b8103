#pragma once
// What the processor offers the kernels built for more than the x86-64 baseline, asked once.
// Every dispatch between kernel widths and between SLEEF's function variants asks here.

// AVX2 and FMA: the four-wide kernels.
bool ProcessorHasAvx2AndFma();

// AVX-512F (which includes its fused multiply-adds): the eight-wide kernels.
bool ProcessorHasAvx512f();

// FMA: SLEEF's scalar functions that fuse, as its AVX2 and AVX-512 functions do.
bool ProcessorHasFma();
