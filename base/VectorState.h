#pragma once
// Code built for the x86-64 baseline uses the legacy SSE encodings. While the upper halves of
// the AVX registers are in use, every such instruction waits on them on many processors: the
// computation then runs ten times slower and more. Qt's AVX2 fill (QImage::fill, the charts'
// buffers, solid rectangles) returns with them in use. ClearUpperVectorState() clears them
// (vzeroupper). It runs where each event the application dispatches begins, where a block of
// the point workers begins (on every thread), where a chart hands its points over, and after
// the charts' own fills (the buffers' clear, the curves' filled segments). On processors
// without AVX, and on other architectures, it does nothing.
void ClearUpperVectorState();
