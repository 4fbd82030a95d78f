import static org.junit.jupiter.api.Assertions.*;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.AtomicInteger;
import org.junit.jupiter.api.MethodOrderer;
import org.junit.jupiter.api.Order;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.TestMethodOrder;
import talvoro.str.diskarray.ArrayAllInformation;
import talvoro.str.diskarray.DiskArrayUtilityJNI;

/**
 * Threads that convert at once, in a virtual machine of their own, so that they are the first to
 * find every class, constructor and field, and find many of them at the same moment.
 */
@TestMethodOrder(MethodOrderer.OrderAnnotation.class)
class ConcurrentConversionTest {
  private static final int THREADS = 8;

  @Test
  @Order(1)
  void threadsThatFindTheSameClassesAtOnceEachGetWholeRecords() throws Exception {
    Samples samples = new Samples();
    List<String> names = List.of(FakeLibrary.dataClasses());
    List<Object> objects = new ArrayList<>();
    List<byte[]> records = new ArrayList<>();
    for (String name : names) {
      Object object = samples.of(Class.forName("talvoro.str.diskarray." + name));
      objects.add(object);
      records.add(Records.fromC(object));
    }

    inAllThreadsAtOnce(
        () -> {
          for (int i = 0; i < names.size(); i++) {
            String name = names.get(i);
            Records.assertSameContent(
                objects.get(i), FakeLibrary.toObject(name, records.get(i)), name);
            assertArrayEquals(
                Records.towardsC(objects.get(i)), FakeLibrary.toRecord(name, objects.get(i)), name);
          }
        });
  }

  // Each thread's fake library fills a record of its own while the others convert theirs.
  @Test
  @Order(2)
  void threadsThatReadAllInformationAtOnceEachGetTheirOwn() throws Exception {
    AtomicInteger next = new AtomicInteger();
    List<ArrayAllInformation> filled = new ArrayList<>();
    for (int t = 0; t < THREADS; t++) {
      filled.add(new Samples(t + 2).of(ArrayAllInformation.class));
    }

    inAllThreadsAtOnce(
        () -> {
          ArrayAllInformation mine = filled.get(next.getAndIncrement());
          FakeLibrary.answer(0);
          FakeLibrary.output(1, Records.fromC(mine));
          for (int call = 0; call < 3; call++) {
            Records.assertSameContent(mine, DiskArrayUtilityJNI.KX_GetAllInformation("u"), "all");
          }
        });
  }

  private static void inAllThreadsAtOnce(Runnable work) throws Exception {
    CyclicBarrier start = new CyclicBarrier(THREADS);
    Callable<Void> task =
        () -> {
          start.await();
          work.run();
          return null;
        };
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    try {
      List<Future<Void>> done = new ArrayList<>();
      for (int t = 0; t < THREADS; t++) done.add(pool.submit(task));
      for (Future<Void> thread : done) thread.get();
    } finally {
      pool.shutdownNow();
    }
  }
}
