#pragma once

// Independent builds on all cores: each on a program of its own, so nothing
// but the read-only catalogue is shared between them.

#include <functional>

namespace fumora::predaj {

// Runs work(i) for every i in 0 ... n-1, each once, on up to vlakien threads
// (0: one per core; 1: in order on this thread). Each thread gets its work
// function from pracovnik, and drops it, on itself. hotovo(k) is told on this
// thread, k = 1 ... n in order, as the work gets done. The first failure is
// thrown here once every thread has stopped; work not begun by then is left.
void paralelne(int n, int vlakien, const std::function<std::function<void(int i)>()> &pracovnik,
               const std::function<void(int k)> &hotovo = {});
// The same work function on every thread.
void paralelne(int n, int vlakien, const std::function<void(int i)> &prace,
               const std::function<void(int k)> &hotovo = {});

} // namespace fumora::predaj
