// Linked into every test program: leaks of system libraries that are not ours to fix.
// fontconfig, which Cairo's text uses, keeps font patterns in caches it never frees.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
