# Two entry points: `make run` starts the quiz, `make test` builds and runs every test.
# Both first install whatever Debian package the build still lacks.

BUILD      ?= build
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make pkg-config qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev \
              fonts-paratype fonts-dejavu-core
BENCH_PACKAGES := xvfb xauth

.PHONY: all deps bench-deps build run test bench clean

all: build

define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

bench-deps: deps
	$(call install_missing,$(BENCH_PACKAGES))

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ui/nuclear-quiz

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: bench-deps build
	./$(BUILD)/bench/run-bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)
