# Front door: `make run` and `make test` work on a bare Debian 12 machine.
BUILD        ?= build
SAN_BUILD    ?= build-sanitize
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
SOAK_SECONDS ?= 600
# Empty: a new seed each run, printed first; `make soak SEED=n` replays run n.
SEED         ?=
JOBS         ?= $(shell nproc)
XVFB         := xvfb-run -a -s "-screen 0 1024x768x24"
export GSETTINGS_BACKEND := memory
# GUI tests share one X server without a window manager, where window geometry
# and paints arrive asynchronously; a test that fails is run once more, so a
# late window-system event cannot fail the run while a real fault still does.
# A retry can also let an intermittent fault pass: each suite's output is
# kept, and `make test` ends with the list of the tests that needed one,
# whether it passes or fails.
CTEST_FLAGS  := --output-on-failure -j $(JOBS) --repeat until-pass:2
CTEST_LOGS   := normal=$(BUILD)/ctest.log sanitizer=$(SAN_BUILD)/ctest.log fuzz=$(FUZZ_BUILD)/ctest.log
# One step of `make test`: on a failure, the retries so far are listed too.
listing_retries = { $(1); } || { tools/retried-tests $(CTEST_LOGS); exit 1; }

.PHONY: all deps build sanitize-build fuzz-build run test bench fuzz soak package screenshots examples clean

all: build

deps:
	@tools/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer on
# the project's own code; any report fails the run.
$(SAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRISMERE_SANITIZE=ON

sanitize-build: deps $(SAN_BUILD)/CMakeCache.txt
	cmake --build $(SAN_BUILD) -j $(JOBS)

# libFuzzer targets of the file readers (tools/fuzz), built by clang with the
# same sanitizers; only the readers and what they need are built.
$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DBRISMERE_SANITIZE=ON -DBRISMERE_FUZZ=ON -DBUILD_TESTING=OFF

fuzz-build: deps $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)

# The program itself chooses X11 (its OpenGL view needs GLX) and says what is
# missing when there is no X display.
run: build
	./$(BUILD)/brismere

test: build sanitize-build fuzz-build
	@rm -f $(foreach log,$(CTEST_LOGS),$(lastword $(subst =, ,$(log))))
	$(call listing_retries,$(XVFB) ctest --test-dir $(BUILD) $(CTEST_FLAGS) -O $(BUILD)/ctest.log)
	$(call listing_retries,UBSAN_OPTIONS=print_stacktrace=1 $(XVFB) ctest --test-dir $(SAN_BUILD) \
	  $(CTEST_FLAGS) -O $(SAN_BUILD)/ctest.log)
	$(call listing_retries,UBSAN_OPTIONS=print_stacktrace=1 $(XVFB) ctest --test-dir \
	  $(FUZZ_BUILD)/tools/fuzz $(CTEST_FLAGS) -O $(FUZZ_BUILD)/ctest.log)
	$(call listing_retries,$(MAKE) --no-print-directory soak SOAK_SECONDS=30 SEED=$(or $(SEED),1))
	@tools/retried-tests $(CTEST_LOGS)

# The whole editor in the sanitizer build, driven at random for SOAK_SECONDS
# (tools/soak); a failure prints its seed and last actions. The sanitizer's
# allocator gives freed pages back every second, as the editor has the C
# library's do, so that the soak can bound what a burst leaves behind. The toolkit's
# drawing library reports its own faults ("*** BUG ***") on standard error
# only, so the output is kept and searched for them too.
soak: sanitize-build
	@{ UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=0:allocator_release_to_os_interval_ms=1000 \
	  GDK_BACKEND=x11 $(XVFB) \
	  $(SAN_BUILD)/tools/soak/brismere_soak --project $(CURDIR) --seconds $(SOAK_SECONDS) \
	  $(if $(SEED),--seed $(SEED)); echo $$? > $(SAN_BUILD)/soak.status; } 2>&1 | tee $(SAN_BUILD)/soak.log
	@if grep -q '^\*\*\* BUG \*\*\*' $(SAN_BUILD)/soak.log; then \
	  echo "soak: FAILED: the toolkit's drawing library reported a fault (above)"; exit 1; fi
	@exit $$(cat $(SAN_BUILD)/soak.status)

# The Debian package, in $(BUILD)/: brismere_<version>_<architecture>.deb.
# `make test` builds it again in a temporary folder and checks it.
package: build
	cmake --build $(BUILD) --target package

# Retakes the README's pictures in docs/ on a virtual display, and draws the
# still grid of the templates and a few of them moving (headless).
screenshots: build
	tools/take-screenshots $(BUILD)/brismere docs
	tools/template-grid $(BUILD)/brismere templates docs/templates.png
	tools/template-animations $(BUILD)/brismere templates docs fire sparks smoke magic_aura

# The programs in examples/, built as a game would build them: against the
# runtime installed into $(BUILD)/runtime-install, not against the sources.
# `make test` builds them again from the unpacked development package.
examples: build
	cmake --install $(BUILD) --component dev --prefix $(abspath $(BUILD))/runtime-install
	cmake -S examples -B $(BUILD)/examples -DCMAKE_PREFIX_PATH=$(abspath $(BUILD))/runtime-install
	cmake --build $(BUILD)/examples -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS over its seeds in tests/corpus/<name>; new
# inputs and any crash go to $(FUZZ_BUILD)/tools/fuzz/found/<target>.
fuzz: fuzz-build
	@set -e; for fuzzer in $(FUZZ_BUILD)/tools/fuzz/*_fuzzer; do \
	  name=$$(basename $$fuzzer); \
	  echo "== $$name"; \
	  UBSAN_OPTIONS=print_stacktrace=1 tools/fuzz/run-fuzzer $$fuzzer tests/corpus/$${name%_fuzzer} \
	    $(FUZZ_BUILD)/tools/fuzz/found/$$name $(FUZZ_SECONDS); \
	done

# All benchmarks run on one virtual display: the drawing benchmark needs
# OpenGL, and a private X server keeps its figures independent of the desktop.
bench: build
	@GDK_BACKEND=x11 $(XVFB) sh -c 'set -e; for benchmark in $(BUILD)/bench/*; do \
	  [ -x "$$benchmark" ] || continue; \
	  echo "== $$benchmark"; "$$benchmark"; \
	done'

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
