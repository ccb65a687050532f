#if __has_feature(address_sanitizer)

// The graphics driver keeps some memory in its own globals. Were it unloaded with the window, the leak check would
// take that memory for lost, and could not even name the library. So a checked build never unloads a library.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

#endif
