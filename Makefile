# Two entry points: `make run` starts the quiz, `make test` builds and runs every test.
# Both first install whatever Debian package the build still lacks.

BUILD      ?= build
JOBS       ?= $(shell nproc)
PACKAGES   := cmake g++ make pkg-config qt6-base-dev libgl-dev libjpeg-dev libfontconfig-dev libgtest-dev libbenchmark-dev libxcb1-dev \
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

# The tests run twice: in the Release build, then in a second build made with AddressSanitizer
# and UndefinedBehaviorSanitizer, where any report fails the test that made it. The random
# test plays fewer events there, as the sanitizers slow it down.
SANITIZE_BUILD ?= build-asan
SANITIZE_ENV := \
	ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	QUIZ_RANDOM_EVENTS=20000

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
	      -DQUIZ_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && env $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

bench: bench-deps build
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/bench/run-bench.sh

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
