# Front door: `make run` and `make test` work on a bare Debian 12 machine.
BUILD        ?= build
JOBS         ?= $(shell nproc)
XVFB         := xvfb-run -a -s "-screen 0 1024x768x24"
export GSETTINGS_BACKEND := memory

.PHONY: all deps build run test bench fuzz clean

all: build

deps:
	@tools/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "brismere: no display to open a window on; run it under a virtual one: xvfb-run -a make run"; \
	  exit 1; \
	fi
	@if [ -n "$$WAYLAND_DISPLAY" ] && [ -z "$$DISPLAY" ]; then \
	  echo "brismere: the OpenGL canvas needs X11; start XWayland or run under xvfb-run -a make run"; \
	  exit 1; \
	fi
	GDK_BACKEND=x11 ./$(BUILD)/brismere

test: build
	$(XVFB) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	@set -e; for benchmark in $(BUILD)/bench/*; do \
	  [ -x "$$benchmark" ] || continue; \
	  echo "== $$benchmark"; "$$benchmark"; \
	done

clean:
	rm -rf $(BUILD)
