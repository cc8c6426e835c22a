/*
 * Spreads independent calls over worker threads that draw their next index from a shared counter,
 * while the calling thread waits, reports progress and joins them. The counts and the first
 * exception are guarded by one mutex, and a condition variable wakes the caller. With a single
 * thread or a single call, a plain loop on the caller does the work.
 */
#include "predaj/paralelne.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace fumora::predaj {

void paralelne(int n, int vlakien, const std::function<void(int)> &prace,
               const std::function<void(int)> &hotovo)
{
    paralelne(
        n, vlakien, [&prace] { return prace; }, hotovo);
}

void paralelne(int n, int vlakien, const std::function<std::function<void(int)>()> &pracovnik,
               const std::function<void(int)> &hotovo)
{
    if (vlakien <= 0)
        vlakien = int(std::max(1u, std::thread::hardware_concurrency()));
    vlakien = std::min(vlakien, n);
    if (vlakien <= 1) {
        if (n <= 0)
            return;
        const std::function<void(int)> prace = pracovnik();
        for (int i = 0; i < n; ++i) {
            prace(i);
            if (hotovo)
                hotovo(i + 1);
        }
        return;
    }

    std::atomic<int> dalsi{0};
    std::mutex zamok;
    std::condition_variable zmena;
    int hotovych = 0, skoncilo = 0;
    std::exception_ptr chyba;
    auto pracuj = [&] {
        std::function<void(int)> prace;
        for (int i; (i = dalsi.fetch_add(1)) < n;) {
            try {
                if (!prace)
                    prace = pracovnik();
                prace(i);
            } catch (...) {
                const std::lock_guard<std::mutex> z(zamok);
                if (!chyba)
                    chyba = std::current_exception();
                // Moves the counter to the end, so calls already running finish but no worker
                // draws a new index.
                dalsi.store(n);
            }
            {
                const std::lock_guard<std::mutex> z(zamok);
                ++hotovych;
            }
            zmena.notify_one();
        }
        try {
            // Destroyed on the thread that made it, before the worker counts as ended; an
            // exception leaving the thread would terminate the program.
            prace = {};
        } catch (...) {
        }
        {
            const std::lock_guard<std::mutex> z(zamok);
            ++skoncilo;
        }
        zmena.notify_one();
    };
    std::vector<std::thread> vlakna;
    vlakna.reserve(std::size_t(vlakien));
    for (int k = 0; k < vlakien; ++k)
        vlakna.emplace_back(pracuj);

    // Progress goes to this thread: the caller's window or terminal.
    int ohlasenych = 0;
    std::unique_lock<std::mutex> z(zamok);
    for (;;) {
        zmena.wait(z, [&] { return hotovych > ohlasenych || skoncilo == vlakien; });
        const int teraz = hotovych;
        const bool koniec = skoncilo == vlakien;
        const bool zlyhalo = bool(chyba);
        z.unlock();
        // Several calls may finish before this thread wakes: if teraz jumps from 0 to 3, hotovo
        // still gets 1, 2 and 3. The lock is released meanwhile, so a slow report does not hold up
        // the workers.
        if (hotovo && !zlyhalo)
            while (ohlasenych < teraz)
                hotovo(++ohlasenych);
        ohlasenych = teraz;
        z.lock();
        if (koniec && hotovych == ohlasenych)
            break;
    }
    z.unlock();
    for (std::thread &t : vlakna)
        t.join();
    if (chyba)
        std::rethrow_exception(chyba);
}

} // namespace fumora::predaj
