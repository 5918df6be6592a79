# Set-up, build, run and test. `make run` and `make test` install what is missing first.
PRESET      ?= default
BUILD_DIR   := build/$(PRESET)
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

# Debian 12 packages the build and the tests need.
DEBS := cmake g++ make pkg-config \
        qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev \
        googletest libgtest-dev fonts-liberation locales \
        desktop-file-utils appstream xvfb xdotool \
        clang-14 libclang-rt-14-dev libgmp-dev libbenchmark-dev libxcb1-dev \
        g++-mingw-w64-x86-64-posix wine wine64 openbox x11-utils xclip \
        icoutils librsvg2-bin imagemagick msitools wixl python3 \
        dpkg-dev fakeroot file lintian debootstrap \
        emscripten chromium chromium-driver python3-selenium
# Locales the tests read their separators from.
LOCALES := de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8 de_CH.UTF-8

# Seconds each fuzz target runs in `make fuzz` (and so in `make test`).
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := str_to_float_fuzz float_to_str_fuzz

# The plain build: no preset, GCC, Release, with the flags Debian's packaging adds, as a
# packager would build it; it is also what `make package` packs.
PLAIN_DIR   := build/plain
VERSION     := $(shell sed -n 's/^project.pyramide VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DEB         := $(PLAIN_DIR)/pyramide_$(VERSION)_$(shell dpkg --print-architecture 2>/dev/null).deb
MSI         := build/windows/pyramide-$(VERSION)-x64.msi

# The web page's static folder, and the port `make web-run` serves it on.
WEB_SITE := build/web/src/web/site
WEB_PORT ?= 8000
# Emscripten's tools need Debian's JavaScript modules; Selenium is Debian's, for its Python.
export NODE_PATH := /usr/share/nodejs
SYSTEM_PYTHON := /usr/bin/python3

.PHONY: all deps locales configure build run test windows windows-test sanitize fuzz sweep bench bench-windows \
        bench-windows-startup web web-run web-test web-bench plain plain-test package package-test clean

all: build

deps:
	@missing=""; \
	for p in $(DEBS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Please run:"; \
	    echo "  sudo apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

locales: deps
	@missing=""; \
	for l in $(LOCALES); do \
	  n=$$(echo $$l | sed 's/UTF-8/utf8/'); \
	  locale -a 2>/dev/null | grep -qx "$$n" || missing="$$missing $$l"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    for l in $$missing; do \
	      grep -qx "$$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$$l UTF-8" >> /etc/locale.gen; \
	    done; \
	    locale-gen; \
	  else \
	    echo "Missing locales:$$missing. Please add them to /etc/locale.gen and run: sudo locale-gen"; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./$(BUILD_DIR)/src/qt/pyramide

test: locales build
	ctest --preset $(PRESET) -j $(JOBS)
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory windows-test
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory plain-test
	$(MAKE) --no-print-directory package-test

# The Windows program, cross-built: build/windows/src/win32/pyramide.exe.
windows: deps
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# The Windows suites under Wine: the core's and the rules' tests, with a Wine prefix of their
# own in build/windows, the black-box tests of pyramide.exe in Xvfb, and the installer's.
windows-test: locales windows
	ctest --preset windows -j $(JOBS)

# The page: the core and the window rules in WebAssembly, with the page's files, in $(WEB_SITE).
web: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target web_page
	@echo "The page is in $(WEB_SITE)/"

web-run: web
	@echo "Pyramide: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_SITE) $(WEB_PORT)

# The core's and the rules' suites in WebAssembly under node, then the page in headless Chromium.
web-test: deps
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target calculation_tests shell_tests web_page
	ctest --preset web
	$(SYSTEM_PYTHON) tests/web/page_test.py $(WEB_SITE)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: locales
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, from the committed seeds; new inputs and any
# crash go to build/fuzz/, the committed corpus stays as it is.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  seeds=fuzz/corpus/$${t%_fuzz}; work=build/fuzz/corpus/$${t%_fuzz}; mkdir -p $$work; \
	  echo "== $$t for $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/$$t- $$work $$seeds 2>build/fuzz/$$t.log || { tail -50 build/fuzz/$$t.log; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units)' build/fuzz/$$t.log; \
	done

# FloatToStrF over all 2^32 single-precision patterns (long; not part of `make test`).
sweep: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target float_to_str_sweep
	./build/default/tests/sweep/float_to_str_sweep

# Benchmarks against the C library and a bare Qt window; prints the table for bench/RESULTS.md.
bench: deps locales
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./bench/run_bench build/bench

# The number text timing of the Linux build against the Windows build under Wine.
bench-windows: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target number_text_timing
	cmake --preset windows-bench
	cmake --build --preset windows-bench -j $(JOBS)
	./bench/run_windows_comparison build/bench build/windows-bench
# Start-up and memory of pyramide.exe under Wine against a bare Win32 window and the Qt program.
bench-windows-startup: build windows
	./bench/run_bench_windows build/windows build/$(PRESET)

plain: deps
	CXX=g++ cmake -S . -B $(PLAIN_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PLAIN_DIR) -j $(JOBS)

# The whole suite on the plain build.
plain-test: locales plain
	cd $(PLAIN_DIR) && ctest -j $(JOBS) --output-on-failure

# The Debian package, checked by lintian, and the Windows installer (built with the Windows
# program; `make windows-test` installs and removes it under Wine).
package: plain windows
	cd $(PLAIN_DIR) && cpack -G DEB
	lintian --fail-on error,warning --display-info $(DEB)
	@echo "Debian package: $(DEB)"
	@echo "Windows installer: $(MSI)"

# Installs the package with apt-get, starts it from PATH and looks at its window, removes it
# again (needs root): on this machine, then in a minimal Debian 13 made once in the build tree,
# without and with Recommends; there also with the icon plugin or the font taken away.
DEBIAN13_ROOT := build/debian13/root
package-test: locales package
	PACKAGE_TEST_SCREENSHOT=$(PLAIN_DIR)/installed-window.png packaging/package_test $(DEB)
	packaging/debian_system trixie $(DEBIAN13_ROOT)
	PACKAGE_TEST_SCREENSHOT=$(PLAIN_DIR)/installed-window-debian13.png \
	  packaging/package_test --in $(DEBIAN13_ROOT) --faults $(DEB)
	PACKAGE_TEST_SCREENSHOT=$(PLAIN_DIR)/installed-window-debian13-recommends.png \
	  packaging/package_test --in $(DEBIAN13_ROOT) --recommends $(DEB)

# The conversions natively against WebAssembly under node, and the page's first visit.
web-bench: deps locales
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target number_text_timing
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target number_text_timing web_page
	./bench/run_web_bench build/bench build/web

clean:
	rm -rf build
