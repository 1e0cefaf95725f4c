// The inter-application layer: one "unique process" per name and user, the
// window that receives requests from the sibling tools, and the hand-over of
// those requests to the user-interface thread.
//
// Each registered process listens on a local socket in a folder that only
// its user can enter ($XDG_RUNTIME_DIR/gantry/, else gantry/ in the user's
// cache folder ($XDG_CACHE_HOME, else ~/.cache), mode 0700, refused when
// owned by anyone else or reached through a link). Without such a folder
// the process registers alone: no requests, no hand-over. Both ends check that the
// peer process belongs to the same user (SO_PEERCRED); a connection from any
// other user is closed unread. Uniqueness rests on an exclusive lock on
// "<name>.lock" in that folder, held for the life of the registration, so a
// crashed holder never blocks the next start.
//
// A second process of the same user that tries to register the name hands
// over to the first: it asks the holder to bring its window forward (the
// registered window receives WM_CALLPROCEDURE with a zero module name and a
// zero block) and gets 0 back.
//
// Requests arrive on a listening thread, which reads every peer as its bytes
// come in one loop, each against a 2-second deadline for its whole request
// (1 MiB at most), and takes every connection that waits, however slow the
// others are (of 512 peers being read, the one reading longest gives its
// place to a new one). At most 16 calls wait for the window (one activation besides);
// a call beyond them gets a busy answer and its caller fails at once.
// Requests are queued, the installed
// waker is called (from that thread), and DeliverPending, run on the UI
// thread, sends each request to the registered window as WM_CALLPROCEDURE
// (wParam: the caller's module name, const char*; lParam: the request block,
// unsigned char*, writable). The window answers with txcom_endcallprocedure
// before it returns; a request left unanswered is closed without answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gantry_export.h"
#include "winapi/window.h"

// The request message of the registered window (the user message base plus 999).
inline constexpr unsigned int WM_CALLPROCEDURE = 0x0400 + 999;

// Registers the calling process as the unique process `name` of this user
// (letters, digits, '_' and '-', at most 64 characters). 1 on success;
// TXCOM_REGISTERED_ALONE when no safe socket folder exists (the process
// runs, but receives no requests and no second start hands over to it);
// 0 when the name is held by another process (which is then asked to come
// forward) or invalid.
inline constexpr int TXCOM_REGISTERED_ALONE = 2;
GANTRY_C_EXPORT int txcom_registeruniqueprocess(const char* name);
// Ends the registration; pending requests are closed without answer.
// Returns 1, or 0 when nothing was registered.
GANTRY_C_EXPORT int txcom_unregisterprocess();

// The window that receives the requests (one at a time; a new one replaces
// the old). Returns 1; unregistering a window that is not the registered one
// returns 0 and changes nothing.
GANTRY_C_EXPORT int txcom_registerwindow(HWND window);
GANTRY_C_EXPORT int txcom_unregisterwindow(HWND window);

// Answers the request delivered with these wParam and lParam: the block, as
// the window left it, goes back to the caller. Returns 1, or 0 when no such
// request is being delivered.
GANTRY_C_EXPORT int txcom_endcallprocedure(WPARAM module, LPARAM block);

// The size in bytes of the block delivered with this lParam, for the window
// handling it: the block may be written up to that size and no further.
// 0 when no such request is being delivered.
GANTRY_C_EXPORT std::size_t txcom_blocksize(LPARAM block);

// A block to send to a sibling: `size` bytes, zero-filled. nullptr when size
// is 0 or the memory is not there. Each block is freed once with
// txcom_freesharedmemory, which returns 1, or 0 (and frees nothing) for a
// pointer that is not a live block of this layer.
GANTRY_C_EXPORT unsigned char* txcom_allocsharedmemory(std::size_t size);
GANTRY_C_EXPORT int txcom_freesharedmemory(unsigned char* block);

// Starts a sibling tool and hands it a block of txcom_allocsharedmemory.
// The command line is split at spaces into an argument vector, never given to
// a shell: the first word, without a trailing ".EXE" (any case) and
// lower-cased, is the program, found on PATH ("QUERYSMITH.EXE -N" runs
// `querysmith` with "-N"); a first word holding '/' is refused. The program
// must register the unique process of its upper-cased name ("QUERYSMITH")
// within 10 seconds; the block then goes to it as a call from "GANTRY", and
// its answer replaces the block. Returns 1 when the program answered; 0 when
// the block is not a live one, the program cannot be started, ends or never
// registers in time, or does not answer. `wait` is kept for the callers and
// has no effect: the call always waits for the answer. The started program
// is left running; its end is collected in the background (never a zombie,
// never a wait for it).
GANTRY_C_EXPORT int txcom_callapplication(const char* commandLine, unsigned char* block, int wait);

// Window messages registered by name, for the announcements between the
// processes of a user: the same name gives the same number for the life of
// the process (0xC000 up); 0 for a name that is not letters, digits, '_'
// and '-' (64 at most). A process sees only the announcements whose names
// it registered.
GANTRY_C_EXPORT unsigned int txcom_registerwindowmessage(const char* name);

// Posts a registered message, with `wParam` and a zero lParam, to this
// process's registered window and to the registered window of every other
// registered process of this user (each peer checked as for a call). Nobody
// answers: the message is delivered by DeliverPending like a request, in
// its turn, and dropped when 64 announcements wait already. Returns how
// many processes it went to, this one included; 0 for a message number
// that was not registered.
GANTRY_C_EXPORT int txcom_postmessagetoall(unsigned int message, WPARAM wParam);

namespace appcomm {

// How long txcom_callapplication waits for the program to register, in
// milliseconds (tests shorten it; 0 or less restores 10 seconds).
GANTRY_EXPORT void SetRegisterWaitForTest(int milliseconds);

// How many programs txcom_callapplication started are still running (their
// end not collected yet).
GANTRY_EXPORT int StartedProgramsRunning();

// The size of a live block of txcom_allocsharedmemory; 0 for any other
// pointer.
GANTRY_EXPORT std::size_t SharedMemorySize(const unsigned char* block);

// Called on the listening thread whenever a request waits; the UI layer
// posts a call of DeliverPending to its own thread. Empty: nothing. Once
// SetWaker returns, the waker it replaced has finished and is not called
// again (it must not call SetWaker itself).
GANTRY_EXPORT void SetWaker(std::function<void()> waker);

// On the UI thread: sends every waiting request to the registered window
// and returns how many were delivered. Nothing while no window is
// registered (the requests wait), and nothing when called again from inside
// a delivery (the outer call goes on with the rest).
GANTRY_EXPORT std::size_t DeliverPending();

// How many requests wait for delivery.
GANTRY_EXPORT std::size_t PendingCount();

// The folder of the sockets and locks of this user, ending in '/'; empty
// when it cannot be made safe.
GANTRY_EXPORT std::string SocketFolder();

// Sends `block` from `module` to the unique process `name` and waits up to
// `timeoutMs` for the answer, which replaces `block`. True when answered.
// `reached`, when given, tells whether a process of the name took the call.
GANTRY_EXPORT bool CallProcess(const char* name, const char* module, std::vector<unsigned char>& block,
                               int timeoutMs, bool* reached = nullptr);

// Test hook: the user id a peer must have (negative: this process's own).
GANTRY_EXPORT void SetExpectedPeerUidForTest(int64_t uid);

// Test hooks: how many times the listening thread has woken (so that a
// test can tell that it blocks), and the next `count` accepts fail as when
// the process is out of descriptors.
GANTRY_EXPORT uint64_t ListenerWakeupsForTest();
GANTRY_EXPORT void FailNextAcceptsForTest(int count);

}  // namespace appcomm
