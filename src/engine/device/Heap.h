#pragma once

namespace kelp {

/// Has the process's memory come from one region of large pages, which is kept once used. Loading otherwise spends most
/// of its time on being handed small pages one by one. Call it once, before any thread starts. Where the system does
/// not offer large pages, only the keeping takes effect.
void PrepareHeap();

} // namespace kelp
