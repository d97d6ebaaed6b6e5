#pragma once
// The C++20 coroutine names under std::, from <coroutine> where the standard library has it, else
// from the experimental header that older libc++ releases (the web build's) ship instead.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// NOLINTBEGIN(cert-dcl58-cpp): the same templates under their standard names
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
   // NOLINTEND(cert-dcl58-cpp)
#endif
