# Set-up, build, run and test. `make run` and `make test` install what is missing first.
PRESET      ?= default
BUILD_DIR   := build/$(PRESET)
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

# Debian 12 packages the build and the tests need.
DEBS := cmake g++ make pkg-config \
        qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev \
        googletest libgtest-dev fonts-liberation locales \
        desktop-file-utils appstream xvfb xdotool
# Locales the tests read their separators from.
LOCALES := de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8 de_CH.UTF-8

.PHONY: all deps locales configure build run test clean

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
	./$(BUILD_DIR)/src/shell/pyramide

test: locales build
	ctest --preset $(PRESET) -j $(JOBS)

clean:
	rm -rf build
