// An application library without the entry point: the engine must refuse it.
extern "C" int engine_test_unrelated_symbol() {
  return 0;
}
