# The two set-up commands are `make run` and `make test`; both install what is
# missing, build, and then start the program or run every test.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc)
# Most suites spend much of their run waiting on the simulated machine's
# clock and on peers, so tests run four to a core.
TEST_JOBS  ?= $(shell echo $$(( $(JOBS) * 4 )))
CMAKE_ARGS ?=
# Sources compiled in batches: a cold build in a third of the time (docs/development.md, "Build time").
UNITY      ?= ON
# Clang builds the tree in about half of GCC's processor time; the sanitizer
# builds stay with GCC (docs/development.md, "Build time").
CXX_COMPILER ?= clang++

# The program and the tests keep their per-user files inside the build folder,
# never in the real user's configuration.
USER_HOME   = $(abspath $(BUILD))/user-home
RUN_ENV     = XDG_CONFIG_HOME=$(USER_HOME)/config XDG_DATA_HOME=$(USER_HOME)/data \
              XDG_CACHE_HOME=$(USER_HOME)/cache

.PHONY: all deps configure build program run test bench sanitize tsan fuzz clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	    -DPELMORA_UNITY_BUILD=$(UNITY) $(CMAKE_ARGS)

configure: deps $(BUILD)/build.ninja

build: configure
	scripts/build-tree.sh $(BUILD) -j $(JOBS)

# The program and what it reads at start, without the tests and benchmarks.
program: configure
	scripts/build-tree.sh $(BUILD) -j $(JOBS) --target Pelmora

# A run starts in virtual mode (the simulated card and follower) and in the
# language of the user's LANG (zh Chinese 0, es Spanish 2, ru Russian 3, any
# other English 1), not in the catalogue's default Chinese; its virtual machine
# has its mechanical centre in the middle of the X travel and its soft limits
# on, so that a first part cuts once the axes are homed and a jog stops at the
# travel's end.  The operator's own machine parameters win where they hold
# other values: the defaults beside the program get these values before every
# run (scripts/set-run-defaults.sh).
RUN_LANGUAGE     = $(or $(if $(filter zh%,$(LANG)),0),$(if $(filter es%,$(LANG)),2),$(if $(filter ru%,$(LANG)),3),1)
RUN_USER_PARAMS  = $(USER_HOME)/config/Pelmora/Hard

run: program
	@mkdir -p $(USER_HOME)
	@scripts/set-run-defaults.sh $(BUILD)/bin/Config/Hard $(RUN_USER_PARAMS) $(RUN_LANGUAGE)
	cd $(BUILD)/bin && env $(RUN_ENV) ./Pelmora

# One X server serves the tests that need OpenGL; the others run offscreen
# (each test sets its own platform plug-in).  The runs share the GL driver's
# shader cache, which each run's own cache folder would otherwise start anew.
# The run ends with the suites' wall times, longest first, whether it passed
# or not; its status is ctest's.
SUITE_TIMES = $(abspath $(BUILD))/Testing/suite-times.xml

test: build
	@mkdir -p $(USER_HOME)/cache/mesa_shader_cache
	@rm -f $(SUITE_TIMES)
	cd $(BUILD) && env $(RUN_ENV) MESA_SHADER_CACHE_DIR=$(USER_HOME)/cache/mesa_shader_cache \
	    $(CURDIR)/scripts/with-xvfb.sh \
	    ctest --output-on-failure -j $(TEST_JOBS) --timeout 600 --output-junit $(SUITE_TIMES); \
	    status=$$?; $(CURDIR)/scripts/suite-times.py $(SUITE_TIMES); exit $$status

# On a private X server too: the nesting benchmark renders thumbnails, the
# view benchmark draws its 3D view.
bench: configure
	scripts/build-tree.sh $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bin/*; do echo "== $$b"; \
	    env $(RUN_ENV) $(CURDIR)/scripts/with-xvfb.sh $$b || exit 1; done

# Undefined behaviour stops a test; leaks of third-party libraries are listed
# in tests/sanitizer/lsan.supp.  A segmentation fault keeps its own course
# (handle_segv=0): the shape reader that crashes on a hostile file dies of its
# signal, which the program reports as a crash and refuses the file, as
# without the sanitizer; a test process that faults still fails its test.
# The OpenGL suites load the GL driver ahead of the sanitizer's runtime
# (cmake/PelmoraTesting.cmake says why), which the runtime allows with
# verify_asan_link_order=0.  Each suite's time limit is its own, raised for
# the sanitizers (cmake/PelmoraTesting.cmake).
sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELMORA_SANITIZE=ON -DPELMORA_UNITY_BUILD=$(UNITY) $(CMAKE_ARGS)
	scripts/build-tree.sh build-sanitize -j $(JOBS)
	cd build-sanitize && env XDG_CONFIG_HOME=$(abspath build-sanitize)/user-home/config \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=handle_segv=0:verify_asan_link_order=0 \
	    $(CURDIR)/scripts/with-xvfb.sh ctest --output-on-failure -j $(JOBS)

# The DXF reader under libFuzzer (docs/development.md, "Fuzzing"): built with clang in
# build-fuzz against the library of $(BUILD), run for FUZZ_RUNS executions
# from the seed drawings; new inputs gather in build-fuzz/corpus.
FUZZ_RUNS ?= 1000000
fuzz: configure
	@scripts/install-deps.sh scripts/fuzz-packages.txt
	cmake --build $(BUILD) -j $(JOBS) --target Arvola
	cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
	    -DPELMORA_BUILD_DIR=$(abspath $(BUILD))
	cmake --build build-fuzz -j $(JOBS)
	@mkdir -p build-fuzz/corpus
	build-fuzz/dxf_fuzz -runs=$(FUZZ_RUNS) -timeout=60 -detect_leaks=0 -print_final_stats=1 \
	    build-fuzz/corpus tests/fuzz/seeds

# ThreadSanitizer over the suites that run threads (label "threads": the
# library's that do and every program suite), run as `make test` runs them; a
# report fails its test.  Qt's locks and queued calls are shown to the sanitizer
# (tests/sanitizer/QtThreadAnnotations.cpp); races inside third-party
# libraries are listed in tests/sanitizer/tsan.supp.
tsan: deps
	cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMORA_TSAN=ON -DPELMORA_UNITY_BUILD=$(UNITY) $(CMAKE_ARGS)
	scripts/build-tree.sh build-tsan -j $(JOBS)
	@mkdir -p build-tsan/user-home
	cd build-tsan && env XDG_CONFIG_HOME=$(abspath build-tsan)/user-home/config \
	    XDG_DATA_HOME=$(abspath build-tsan)/user-home/data XDG_CACHE_HOME=$(abspath build-tsan)/user-home/cache \
	    TSAN_OPTIONS="second_deadlock_stack=1 history_size=4" \
	    $(CURDIR)/scripts/with-xvfb.sh ctest --output-on-failure -j $(JOBS) -L threads

clean:
	rm -rf $(BUILD) build-sanitize build-tsan build-fuzz
