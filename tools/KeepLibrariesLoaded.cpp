#ifdef __SANITIZE_ADDRESS__
/// Once the graphics driver is unloaded, all that its own statics point to looks like a leak with no owner.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
