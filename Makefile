# Set-up, build, run and test. `make run` and `make test` install what is missing first.
PRESET      ?= default
BUILD_DIR   := build/$(PRESET)
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

# Debian 12 packages, one list per purpose: each target installs what it needs, so that
# `make run` fetches only what building and starting the Qt program takes.
# Qt SVG only renders the pictures at build time.
APP_DEBS      := cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev \
                 libgl-dev fonts-liberation
# The screen reader walk: Orca with speech-dispatcher (its generic module records the words),
# a window manager and a session bus, and AT-SPI read from Python.
SCREEN_READER_DEBS := orca speech-dispatcher speech-dispatcher-espeak-ng openbox dbus-daemon dbus-bin \
                      at-spi2-core python3-pyatspi
# The suite on Linux, the plain build's included.
TEST_DEBS     := googletest libgtest-dev libgmp-dev libmpfr-dev locales desktop-file-utils appstream \
                 xvfb xdotool x11-utils xclip imagemagick python3 \
                 $(SCREEN_READER_DEBS)
# The sanitizer build and the fuzz targets.
CLANG_DEBS    := clang-14 libclang-rt-14-dev
BENCH_DEBS    := libbenchmark-dev libxcb1-dev
# The Windows program, its installer and its suites under Wine (the build runs the test
# discovery under Wine, so Wine is needed to build as well).
WINDOWS_DEBS  := cmake make googletest g++-mingw-w64-x86-64-posix icoutils librsvg2-bin \
                 imagemagick msitools wixl wine wine64 openbox xvfb xdotool x11-utils xclip python3 \
                 debootstrap
# The page, and its browser suite.
WEB_DEBS      := cmake make googletest emscripten librsvg2-bin pngquant zopfli terser cleancss
BROWSER_DEBS  := chromium chromium-driver python3-selenium webkit2gtk-driver python3-gi gir1.2-webkit2-4.1 xvfb \
                 firefox-esr imagemagick
# The Debian package and its test, here and in a Debian 13 made with debootstrap.
PACKAGE_DEBS  := dpkg-dev fakeroot file lintian debootstrap openbox
# The Raspberry Pi builds: Debian's cross compilers and qemu, and the targets' Qt and C
# library (its iconv modules serve the locale tests) from Debian's multiarch packages, which
# install beside the amd64 ones; the amd64 Qt's moc, rcc and uic serve every build.
ARM_DEBS      := g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user-static dpkg-dev \
                 libc6:arm64 qt6-base-dev:arm64 qt6-svg-dev:arm64 libgl-dev:arm64 \
                 libc6:armhf qt6-base-dev:armhf qt6-svg-dev:armhf libgl-dev:armhf
ARM_ARCHS     := arm64 armhf
ALL_DEBS      := $(sort $(APP_DEBS) $(TEST_DEBS) $(CLANG_DEBS) $(BENCH_DEBS) $(WINDOWS_DEBS) \
                   $(WEB_DEBS) $(BROWSER_DEBS) $(PACKAGE_DEBS))
# Locales the tests read their separators from.
LOCALES := de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8 de_CH.UTF-8

# Seconds each fuzz target runs in `make fuzz` (and so in `make test`).
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := str_to_float_fuzz float_to_str_fuzz worked_solution_fuzz pyramid_task_fuzz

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

.PHONY: all deps deps-app deps-test deps-clang deps-bench deps-windows deps-web deps-web-test \
        deps-package deps-arm arm-test arm-vectors package-arm locales configure build run test windows windows-test sanitize fuzz sweep bench bench-windows \
        bench-windows-startup web web-run web-test web-bench plain plain-test package package-deb package-test clean

all: build

# Installs the Debian packages named in $(1) that are missing: with apt-get as root,
# otherwise it prints the line to run and stops. A name without an architecture means the
# machine's own (or "all"): dpkg-query also answers for an :arm64 or :armhf one installed
# by the ARM builds' packages.
define install_debs
	@missing=""; native=$$(dpkg --print-architecture); \
	for p in $(1); do \
	  case $$p in *:*) arch=$${p#*:} ;; *) arch="$$native|all" ;; esac; \
	  dpkg-query -W -f='$${Status} $${Architecture}\n' $${p%%:*} 2>/dev/null | \
	    grep -Eqx "install ok installed ($$arch)" || missing="$$missing $$p"; \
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
endef

deps-app:
	$(call install_debs,$(APP_DEBS))
deps-test:
	$(call install_debs,$(APP_DEBS) $(TEST_DEBS))
deps-clang:
	$(call install_debs,$(APP_DEBS) $(TEST_DEBS) $(CLANG_DEBS))
deps-bench:
	$(call install_debs,$(APP_DEBS) $(TEST_DEBS) $(BENCH_DEBS))
deps-windows:
	$(call install_debs,$(WINDOWS_DEBS))
deps-web:
	$(call install_debs,$(WEB_DEBS))
deps-web-test:
	$(call install_debs,$(WEB_DEBS) $(BROWSER_DEBS) $(SCREEN_READER_DEBS))
deps-package:
	$(call install_debs,$(APP_DEBS) $(TEST_DEBS) $(PACKAGE_DEBS))
# The foreign architectures first (as root), so that apt-get knows the :arm64 and :armhf packages.
deps-arm:
	@for a in $(ARM_ARCHS); do \
	  dpkg --print-foreign-architectures | grep -qx $$a && continue; \
	  if [ "$$(id -u)" = 0 ]; then dpkg --add-architecture $$a; \
	  else echo "Please run: sudo dpkg --add-architecture $$a"; exit 1; fi; \
	done
	$(call install_debs,$(ARM_DEBS))
# Everything `make test` runs, in one apt-get call.
deps:
	$(call install_debs,$(ALL_DEBS))

locales: deps-test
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

configure: deps-test
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# Only the program, without the tests, so that a first run needs no more than Qt and a compiler.
run: deps-app
	cmake --preset app
	cmake --build --preset app -j $(JOBS) --target pyramide
	./build/app/src/qt/pyramide

test: deps locales build
	ctest --preset $(PRESET) -j $(JOBS)
	$(MAKE) --no-print-directory web-test
	$(MAKE) --no-print-directory windows-test
	$(MAKE) --no-print-directory arm-test
	$(MAKE) --no-print-directory sanitize
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory plain-test
	$(MAKE) --no-print-directory package-test

# The Windows program, cross-built: build/windows/src/win32/pyramide.exe.
windows: deps-windows
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

# The Windows suites under Wine: the core's and the rules' tests, with a Wine prefix of their
# own in build/windows, the black-box tests of pyramide.exe in Xvfb, and the installer's. Then
# the table read by a UI Automation client in another process, under Wine 10 in a Debian 13
# system of its own, made once in the build tree (needs root).
WINE10_ROOT := build/debian13-wine/root
windows-test: locales windows
	ctest --preset windows -j $(JOBS)
	packaging/debian_system trixie $(DEBIAN13_ROOT)
	tests/win32/cross_process/wine_system $(WINE10_ROOT) $(DEBIAN13_ROOT)
	tests/win32/cross_process/run $(WINE10_ROOT) build/windows/src/win32/pyramide.exe \
	  build/windows/tests/win32/grid_automation_test.exe

# The ARM builds' suites under qemu-user-static: the core's and the rules' for armhf (32-bit,
# the portable 128-bit integers) and arm64, and the in-process Qt suites for arm64; both
# compare their number texts with the x86-64 build's byte for byte. The pictures are rendered
# by the x86-64 build's render_svg.
ARM_REFERENCE := build/number_text_vectors-x86_64.txt
arm-vectors: build
	./$(BUILD_DIR)/tests/portable/number_text_vectors $(ARM_REFERENCE) fuzz/corpus/float_to_str

arm-test: deps-arm locales arm-vectors
	cmake --preset armhf
	cmake --build --preset armhf -j $(JOBS)
	ctest --preset armhf -j $(JOBS)
	cmake --preset arm64
	cmake --build --preset arm64 -j $(JOBS)
	@echo "Not run under qemu, since they start a process (qemu refuses the clone(CLONE_VM|CLONE_VFORK)"
	@echo "QProcess starts a child with, EINVAL; the Orca walk starts the ARM program from the build"
	@echo "machine's Python); they run on x86-64:"; \
	ctest --test-dir build/arm64 -N -L starts_process | sed -n 's/^ *Test *#[0-9]*: /  /p'
	ctest --preset arm64 -j $(JOBS)

# The page: the core and the window rules in WebAssembly, with the page's files, in $(WEB_SITE).
web: deps-web
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target web_page
	@echo "The page is in $(WEB_SITE)/"

web-run: web
	@echo "Pyramide: http://127.0.0.1:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_SITE) $(WEB_PORT)

# The Firefox suite's driver, puppeteer-core from npm as the lockfile has it (it downloads no
# browser: the suite runs Debian's firefox-esr), and axe-core for the dialog's suite.
FIREFOX_TEST_MODULES := build/firefox-test/node_modules
$(FIREFOX_TEST_MODULES)/.package-lock.json: tests/web/firefox/package.json tests/web/firefox/package-lock.json
	mkdir -p $(dir $(FIREFOX_TEST_MODULES))
	cp tests/web/firefox/package.json tests/web/firefox/package-lock.json $(dir $(FIREFOX_TEST_MODULES))
	cd $(dir $(FIREFOX_TEST_MODULES)) && npm ci --no-audit --no-fund

# The core's and the rules' suites in WebAssembly under node, then the page in headless Chromium
# (at desktop size, then on emulated phones and tablets by touch, then under forced colours and
# a user's text spacing), in headless Firefox ESR and in WebKitGTK under Xvfb; the console in
# Chromium and WebKitGTK.
web-test: deps-web-test locales $(FIREFOX_TEST_MODULES)/.package-lock.json
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target calculation_tests shell_tests web_page
	ctest --preset web
	$(SYSTEM_PYTHON) tests/web/page_test.py $(WEB_SITE)
	$(SYSTEM_PYTHON) tests/web/phone_test.py $(WEB_SITE)
	$(SYSTEM_PYTHON) tests/web/display_test.py $(WEB_SITE)
	AXE_CORE=$(FIREFOX_TEST_MODULES)/axe-core/axe.min.js $(SYSTEM_PYTHON) tests/web/task_dialog_test.py $(WEB_SITE)
	node tests/web/firefox_test.js $(WEB_SITE) $(FIREFOX_TEST_MODULES)
	xvfb-run -a -s "-screen 0 1600x1200x24" $(SYSTEM_PYTHON) tests/web/webkit_test.py $(WEB_SITE)
	xvfb-run -a -s "-screen 0 1600x1200x24" $(SYSTEM_PYTHON) tests/web/console_test.py $(WEB_SITE)
	$(SYSTEM_PYTHON) tests/orca/page_walk_test.py $(WEB_SITE)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps-test locales
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# Each libFuzzer target for FUZZ_SECONDS, from the committed seeds; new inputs and any
# crash go to build/fuzz/, the committed corpus stays as it is.
fuzz: deps-clang
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for t in $(FUZZ_TARGETS); do \
	  seeds=fuzz/corpus/$${t%_fuzz}; work=build/fuzz/corpus/$${t%_fuzz}; mkdir -p $$work; \
	  echo "== $$t for $(FUZZ_SECONDS) s"; \
	  ./build/fuzz/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/$$t- $$work $$seeds 2>build/fuzz/$$t.log || { tail -50 build/fuzz/$$t.log; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units)' build/fuzz/$$t.log; \
	done

# FloatToStrF and the page's shortest text over all 2^32 single-precision patterns, 10^6
# random pyramids through the worked solution against its exact check, and 10^6 random tasks
# from any two quantities against the MPFR reference and the exact check of their worked
# solutions (long; not part of `make test`, which runs a sample of each).
SWEEP_PAIRS ?= 1000000
SWEEP_TASKS ?= 1000000
sweep: deps-test
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target float_to_str_sweep shortest_text_sweep worked_solution_sweep \
	  pyramid_task_sweep
	./build/default/tests/sweep/float_to_str_sweep
	./build/default/tests/sweep/shortest_text_sweep
	./build/default/tests/sweep/worked_solution_sweep --pairs $(SWEEP_PAIRS)
	./build/default/tests/sweep/pyramid_task_sweep --tasks $(SWEEP_TASKS) --threads $(JOBS)

# Benchmarks against the C library and a bare Qt window; prints the table for bench/RESULTS.md.
bench: deps-bench locales
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./bench/run_bench build/bench

# The number text timing of the Linux build against the Windows build under Wine.
bench-windows: deps-bench deps-windows
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target number_text_timing
	cmake --preset windows-bench
	cmake --build --preset windows-bench -j $(JOBS)
	./bench/run_windows_comparison build/bench build/windows-bench
# Start-up and memory of pyramide.exe under Wine against a bare Win32 window and the Qt program.
bench-windows-startup: build windows
	./bench/run_bench_windows build/windows build/$(PRESET)

plain: deps-test
	CXX=g++ cmake -S . -B $(PLAIN_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PLAIN_DIR) -j $(JOBS)

# The whole suite on the plain build.
plain-test: locales plain
	cd $(PLAIN_DIR) && ctest -j $(JOBS) --output-on-failure

# The Debian packages for amd64, arm64 and armhf, checked by lintian, and the Windows
# installer (built with the Windows program; `make windows-test` installs and removes it under
# Wine). The package test installs the amd64 one.
package: package-deb windows package-arm
	@echo "Debian package: $(DEB)"
	@for a in $(ARM_ARCHS); do echo "Debian package for $$a: build/plain-$$a/pyramide_$(VERSION)_$$a.deb"; done
	@echo "Windows installer: $(MSI)"

# The Raspberry Pi packages: the program cross-built as the plain build is (Release, Debian's
# packaging flags for the target), without the tests; the pictures rendered by the plain
# build's render_svg. Each package is checked by lintian.
package-arm: deps-arm deps-package plain
	@set -e; for a in $(ARM_ARCHS); do \
	  triplet=$$(dpkg-architecture -a$$a -qDEB_HOST_MULTIARCH 2>/dev/null); dir=build/plain-$$a; \
	  echo "== $$a ($$triplet)"; \
	  flags() { dpkg-architecture -a$$a -c dpkg-buildflags --get $$1 2>/dev/null; }; \
	  cmake -S . -B $$dir -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/$$triplet.cmake \
	    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DPYRAMIDE_BUILD_TESTS=OFF \
	    -DPYRAMIDE_HOST_RENDER_SVG=$(CURDIR)/$(PLAIN_DIR)/src/qt/render_svg \
	    -DCMAKE_CXX_FLAGS="$$(flags CXXFLAGS) $$(flags CPPFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$$(flags LDFLAGS)"; \
	  cmake --build $$dir -j $(JOBS); \
	  (cd $$dir && DEB_HOST_ARCH=$$a cpack -G DEB); \
	  lintian --fail-on error,warning --display-info $$dir/pyramide_$(VERSION)_$$a.deb; \
	done

# The amd64 package alone, checked by lintian: what the package test installs.
package-deb: deps-package plain
	cd $(PLAIN_DIR) && cpack -G DEB
	lintian --fail-on error,warning --display-info $(DEB)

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
web-bench: deps-bench deps-web locales
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target number_text_timing
	cmake --preset web
	cmake --build --preset web -j $(JOBS) --target number_text_timing web_page
	./bench/run_web_bench build/bench build/web

clean:
	rm -rf build
