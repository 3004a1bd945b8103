#pragma once
// Code built for the x86-64 baseline uses the legacy SSE encodings. Once some library has left
// the upper halves of the AVX registers in use and not cleared them, every such instruction on
// many processors waits on those halves: the computation then runs ten times slower and more.
// ClearUpperVectorState() ends that state (vzeroupper); the hot paths call it where they begin.
// On processors without AVX, and on other architectures, it does nothing.
void ClearUpperVectorState();
